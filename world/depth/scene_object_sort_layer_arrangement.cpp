#include "world/depth/scene_object_sort_layer_arrangement.h"

#include <algorithm>

#include "platform/reflect/type_registry.h"
#include "world/depth/height_order.h"
#include "world/depth/object_list.h"

namespace adv {

void SceneObjectSortLayerArrangement::reflect(TypeBuilder<SceneObjectSortLayerArrangement>& type) {
  type.summary("Puts the listed siblings in sibling order by height every frame.")
      .field("inViewObjects", &SceneObjectSortLayerArrangement::inViewObjects)
      .field("distance", &SceneObjectSortLayerArrangement::distance)
      .op("add", &SceneObjectSortLayerArrangement::add, {"sceneObject"})
      .op("remove", &SceneObjectSortLayerArrangement::remove, {"sceneObject"});
}

void SceneObjectSortLayerArrangement::add(Ref<SceneObject> object) {
  addUnique(inViewObjects, object);
}

void SceneObjectSortLayerArrangement::remove(Ref<SceneObject> object) {
  removeFirst(inViewObjects, object);
}

void SceneObjectSortLayerArrangement::onUpdate() {
  std::erase_if(inViewObjects, [](const Ref<SceneObject>& o) { return !o; });
  if (inViewObjects.empty()) return;
  // Sibling moves do not change heights: the ones read by the sort stay valid.
  const std::vector<float> heights = sortByHeightDescending(inViewObjects);
  for (size_t j = 1; j < inViewObjects.size(); ++j) {
    SceneObject* prev = inViewObjects[j - 1].get();
    SceneObject* item = inViewObjects[j].get();
    if (heightsSeparate(heights[j - 1], heights[j], distance))
      item->setSiblingIndex(prev->siblingIndex() + 1);
  }
}

}  // namespace adv
