#include "world/depth/scene_object_sort_layer_arrangement.h"

#include <algorithm>

#include "platform/scene/scene.h"

namespace adv {

void SceneObjectSortLayerArrangement::add(Ref<SceneObject> object) {
  registered_.addUnique(inViewObjects, object);
}

void SceneObjectSortLayerArrangement::remove(Ref<SceneObject> object) {
  // An arrangement that is going keeps its list: it goes at the end of this frame together
  // with every entry, so the objects that unload with it cost nothing to take out one by one.
  if (destroyPending()) return;
  registered_.removeFirst(inViewObjects, object);
}

void SceneObjectSortLayerArrangement::onUpdate() {
  registered_.dropDestroyed(inViewObjects);
  if (inViewObjects.empty()) return;
  // Sibling moves do not change heights: the ones read by the sort stay valid.
  heightOrder_.sort(inViewObjects);
  if (!arrangeSharedParent()) arrangeSiblings();
}

void SceneObjectSortLayerArrangement::arrangeSiblings() {
  const std::vector<float>& heights = heightOrder_.heights();
  for (size_t j = 1; j < inViewObjects.size(); ++j) {
    SceneObject* prev = inViewObjects[j - 1].get();
    SceneObject* item = inViewObjects[j].get();
    if (heightsSeparate(heights[j - 1], heights[j], distance))
      item->setSiblingIndex(prev->siblingIndex() + 1);
  }
}

bool SceneObjectSortLayerArrangement::arrangeSharedParent() {
  SceneObject& first = *inViewObjects.front().get();
  SceneObject* parent = first.parent();
  const auto& children = parent ? parent->children() : first.scene().roots();
  const auto slots = static_cast<uint32_t>(children.size());
  siblings_.assign(children.begin(), children.end());
  slotOf_.clear();
  for (uint32_t i = 0; i < slots; ++i) slotOf_.emplace_back(siblings_[i], i);
  std::sort(slotOf_.begin(), slotOf_.end());
  listed_.assign(slots, 0);
  listedSlots_.clear();
  for (const auto& ref : inViewObjects) {
    const SceneObject* o = ref.get();
    auto it = std::lower_bound(slotOf_.begin(), slotOf_.end(), std::make_pair(o, uint32_t{0}));
    if (o->parent() != parent || it == slotOf_.end() || it->first != o) return false;
    if (listed_[it->second]++) return false;  // listed twice: moves of its own kind
    listedSlots_.push_back(it->second);
  }

  // The children as a linked list; kNone ends it at both sides.
  constexpr uint32_t kNone = UINT32_MAX;
  before_.resize(slots);
  after_.resize(slots);
  for (uint32_t i = 0; i < slots; ++i) {
    before_[i] = i == 0 ? kNone : i - 1;
    after_[i] = i + 1 == slots ? kNone : i + 1;
  }
  uint32_t head = slots ? 0 : kNone;
  bool moved = false;
  const std::vector<float>& heights = heightOrder_.heights();
  for (size_t j = 1; j < listedSlots_.size(); ++j) {
    if (!heightsSeparate(heights[j - 1], heights[j], distance)) continue;
    uint32_t prev = listedSlots_[j - 1], item = listedSlots_[j];
    if (after_[prev] == item) continue;  // already right after it
    // Unlink the item, then link it in after prev.
    if (before_[item] != kNone) after_[before_[item]] = after_[item];
    else head = after_[item];
    if (after_[item] != kNone) before_[after_[item]] = before_[item];
    before_[item] = prev;
    after_[item] = after_[prev];
    if (after_[prev] != kNone) before_[after_[prev]] = item;
    after_[prev] = item;
    moved = true;
  }
  if (!moved) return true;
  order_.clear();
  for (uint32_t s = head; s != kNone; s = after_[s]) order_.push_back(siblings_[s]);
  first.reorderSiblings(order_);
  return true;
}

}  // namespace adv
