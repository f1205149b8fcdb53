#include "world/depth/scene_object_sort_layer_arrangement.h"

#include <algorithm>

#include "platform/reflect/field_checks.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"

namespace adv {

void SceneObjectSortLayerArrangement::reflect(TypeBuilder<SceneObjectSortLayerArrangement>& type) {
  type.summary("Puts the listed siblings in sibling order by height every frame.")
      .field("inViewObjects", &SceneObjectSortLayerArrangement::inViewObjects)
      .field("distance", &SceneObjectSortLayerArrangement::distance, checks::finite)
      .op("add", &SceneObjectSortLayerArrangement::add, {"sceneObject"})
      .op("remove", &SceneObjectSortLayerArrangement::remove, {"sceneObject"});
}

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
  if (settled_.unchanged(inViewObjects, distance)) return;
  settled_.forget();
  registered_.dropDestroyed(inViewObjects);
  if (inViewObjects.empty()) return;
  // Sibling moves do not change heights: the ones read by the sort stay valid.
  heightOrder_.sort(inViewObjects);
  switch (arrangeSharedParent()) {
    case Outcome::notOneParent: arrangeSiblings(); break;
    case Outcome::moved: break;
    case Outcome::settled: settled_.remember(inViewObjects, distance); break;
  }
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

SceneObjectSortLayerArrangement::Outcome SceneObjectSortLayerArrangement::arrangeSharedParent() {
  SceneObject& first = *inViewObjects.front().get();
  SceneObject* parent = first.parent();
  const auto& children = parent ? parent->children() : first.scene().roots();
  const auto slots = static_cast<uint32_t>(children.size());
  siblings_.assign(children.begin(), children.end());
  listed_.assign(slots, 0);
  listedSlots_.clear();
  // The list is in height order, the siblings in memory order: their places are looked up
  // by address, without reading each listed object at random. One that is not among them
  // has another parent.
  places_.index(children);
  for (const auto& ref : inViewObjects) {
    const uint32_t slot = places_.find(ref.get());
    if (slot == ListPlaces::kAbsent) return Outcome::notOneParent;
    if (listed_[slot]++) return Outcome::notOneParent;  // listed twice: moves of its own kind
    listedSlots_.push_back(slot);
  }

  // The children in their order, as moves change it.
  constexpr uint32_t kNone = LabelledOrder::kNone;
  slotOrder_.reset(slots);
  bool moved = false;
  const std::vector<float>& heights = heightOrder_.heights();
  for (size_t j = 1; j < listedSlots_.size(); ++j) {
    if (!heightsSeparate(heights[j - 1], heights[j], distance)) continue;
    uint32_t prev = listedSlots_[j - 1], item = listedSlots_[j];
    // The move asks for the sibling index after prev's, counted before the item leaves its
    // place: right after prev for an item behind it; for an item ahead of it, one further,
    // after prev's next sibling (or last, when prev is last).
    uint32_t place = prev;
    if (slotOrder_.comesBefore(item, prev) && slotOrder_.next(prev) != kNone)
      place = slotOrder_.next(prev);
    if (slotOrder_.next(place) == item) continue;  // already there
    slotOrder_.moveAfter(item, place);
    moved = true;
  }
  if (!moved) return Outcome::settled;
  order_.clear();
  for (uint32_t s = slotOrder_.first(); s != kNone; s = slotOrder_.next(s))
    order_.push_back(siblings_[s]);
  first.reorderSiblings(order_);
  return Outcome::moved;
}

}  // namespace adv
