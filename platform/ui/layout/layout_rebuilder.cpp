/*
 * Collects marked layouts and rebuilds each from its topmost affected element. A mark climbs to
 * that root and is queued; rebuildPending later takes the queue and runs rebuild on each root,
 * which lists the objects below it once and walks that list backward to measure and forward to
 * set.
 */
#include "platform/ui/layout/layout_rebuilder.h"

#include "platform/scene/scene_object.h"
#include "platform/ui/layout/layout_controller.h"
#include "platform/ui/layout/layout_group.h"
#include "platform/ui/rect_transform.h"

namespace adv {

RectTransform* LayoutRebuilder::layoutRootOf(SceneObject& object) {
  auto* rt = object.getComponent<RectTransform>();
  if (!rt) return nullptr;
  RectTransform* root = rt;
  for (SceneObject* p = object.parent(); p; p = p->parent()) {
    auto* group = p->getComponent<LayoutGroup>();
    auto* prt = p->getComponent<RectTransform>();
    // The climb ends at the first parent without an active group, even if a group sits higher up.
    if (!group || !group->isActiveAndEnabled() || !prt) break;
    root = prt;
  }
  return root;
}

void LayoutRebuilder::markLayoutForRebuild(SceneObject& object) {
  if (RectTransform* root = layoutRootOf(object)) of(object.scene()).mark(*root);
}

void LayoutRebuilder::forceRebuildLayoutImmediate(RectTransform& root) {
  of(root.scene()).rebuild(root);
}

void LayoutRebuilder::mark(RectTransform& root) {
  // One entry per root is enough, since a rebuild covers everything active below it.
  for (auto& r : pending_)
    if (r.get() == &root) return;
  pending_.emplace_back(&root);
}

void LayoutRebuilder::rebuildPending() {
  // During a rebuild the marks must stay queued: rebuild would refuse them, and clearing building_
  // would then lose them.
  if (pending_.empty() || rebuilding_) return;
  // Marks made while rebuilding (a fitter's own change) wait for the next pass.
  building_.swap(pending_);
  // A root destroyed since it was marked reads as null here and is skipped.
  for (auto& r : building_)
    if (RectTransform* root = r.get()) rebuild(*root);
  building_.clear();
}

// Lists parents before their children. An object that is inactive or has no rectangle cuts off its
// whole subtree.
void LayoutRebuilder::gather(SceneObject& o) {
  if (!o.activeInHierarchy() || !o.getComponent<RectTransform>()) return;
  order_.push_back(&o);
  for (SceneObject* child : o.children()) gather(*child);
}

void LayoutRebuilder::rebuild(RectTransform& root) {
  // A nested rebuild would overwrite order_ while the outer one is still walking it.
  if (rebuilding_) return;
  rebuilding_ = true;
  // Cleared however the rebuild ends, so a failing element cannot stop later rebuilds.
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{rebuilding_};
  order_.clear();
  gather(root.sceneObject());
  for (int axis = 0; axis < 2; ++axis) {
    // Measure children before parents.
    for (auto it = order_.rbegin(); it != order_.rend(); ++it)
      for (auto& c : (*it)->components())
        if (auto* lc = dynamic_cast<LayoutController*>(c.get()); lc && c->isActiveAndEnabled())
          lc->calculateLayoutInput(axis);
    // Set parents before children, fitters before groups on one object.
    for (SceneObject* o : order_)
      for (bool fitters : {true, false})
        for (auto& c : o->components())
          if (auto* lc = dynamic_cast<LayoutController*>(c.get());
              lc && lc->sizesItself() == fitters && c->isActiveAndEnabled())
            lc->setLayout(axis);
  }
}

}  // namespace adv
