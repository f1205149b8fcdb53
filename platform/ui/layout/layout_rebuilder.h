#pragma once
// Rebuilds interface layouts: content sizes, layout groups and fitters (layout_sizes.h).
//
// When: an element whose layout changed is marked (markLayoutForRebuild); marked layouts
// are rebuilt in the after-update phase (the service's afterUpdate, after every component's
// onAfterUpdate), so a frame draws them rebuilt. Ray casts and drawing also rebuild what is
// still marked first (a layout marked while loading or by a pointer handler). A rebuild can
// also be forced at once (forceRebuildLayoutImmediate).
//
// What a mark covers: the element and, while its parent holds a layout group, the parent,
// and so on up: the topmost of those is rebuilt whole. A rebuild measures widths children
// first, sets widths parents first, then does the same for heights, so a text's height is
// measured at the width its group gave it.
//
// Nothing is rebuilt, and nothing allocated, in a frame in which nothing was marked.
#include <vector>

#include "platform/scene/object.h"
#include "platform/scene/scene.h"

namespace adv {

class RectTransform;

class LayoutRebuilder : public SceneService {
 public:
  explicit LayoutRebuilder(Scene& scene) : scene_(scene) {}
  static LayoutRebuilder& of(Scene& scene) { return scene.service<LayoutRebuilder>(); }

  // Marks the layout that holds the object for rebuilding; an object without a rectangle
  // marks nothing.
  static void markLayoutForRebuild(SceneObject& object);
  // The element a mark of the object rebuilds (see above), or nullptr without a rectangle.
  static RectTransform* layoutRootOf(SceneObject& object);
  // Rebuilds the layout under the element now (the element is the root of the rebuild).
  static void forceRebuildLayoutImmediate(RectTransform& root);

  void rebuildPending();
  bool hasPending() const { return !pending_.empty(); }
  void afterUpdate() override { rebuildPending(); }

 private:
  void mark(RectTransform& root);
  void rebuild(RectTransform& root);
  void gather(SceneObject& o);

  Scene& scene_;
  std::vector<Ref<RectTransform>> pending_;
  std::vector<Ref<RectTransform>> building_;
  std::vector<SceneObject*> order_;  // the rebuilt objects, parents first
  bool rebuilding_ = false;
};

}  // namespace adv
