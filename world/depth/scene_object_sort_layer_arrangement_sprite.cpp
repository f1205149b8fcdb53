#include "world/depth/scene_object_sort_layer_arrangement_sprite.h"

#include <fmt/format.h>

#include "platform/reflect/type_registry.h"
#include "world/depth/sort_layer_marker.h"

namespace adv {

void SceneObjectSortLayerArrangementSprite::reflect(
    TypeBuilder<SceneObjectSortLayerArrangementSprite>& type) {
  using Self = SceneObjectSortLayerArrangementSprite;
  type.summary("Puts the registered groups in sorting layers g0, g1, ... by height every frame.")
      .property<Ref<Self>>("instance", [](const Self&) { return Self::instance; })
      .field("inViewObjects", &Self::inViewObjects)
      .field("distance", &Self::distance)
      .op("add", &Self::add, {"sceneObject"})
      .op("remove", &Self::remove, {"sceneObject"});
}

void SceneObjectSortLayerArrangementSprite::add(Ref<SceneObject> object) {
  registered_.addUnique(inViewObjects, object);
}

void SceneObjectSortLayerArrangementSprite::remove(Ref<SceneObject> object) {
  // An arrangement that is going keeps its list: it goes at the end of this frame together
  // with every entry, so the groups that unload with it cost nothing to take out one by one.
  if (destroyPending()) return;
  registered_.removeFirst(inViewObjects, object);
}

void SceneObjectSortLayerArrangementSprite::onUpdate() {
  if (inViewObjects.empty()) return;
  order_.sort(inViewObjects);
  const std::vector<float>& heights = order_.heights();
  int count = 0;
  for (size_t j = 0; j < inViewObjects.size(); ++j) {
    SceneObject* item = inViewObjects[j].get();
    auto* marker = item ? item->getComponent<SortLayerMarker>() : nullptr;
    if (!marker) continue;
    if (j >= 1 && inViewObjects[j - 1] && heightsSeparate(heights[j - 1], heights[j], distance))
      ++count;
    marker->setSortedLayer(fmt::format("g{}", count));
  }
}

}  // namespace adv
