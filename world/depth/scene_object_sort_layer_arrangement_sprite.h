#pragma once
// Orders the registered sorting-layer groups by height every frame and moves each group to a
// sorting layer "g0", "g1", ... from the highest group down; a new layer begins wherever the
// height drops by at least `distance` from one group to the next.
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"
#include "world/depth/height_order.h"
#include "world/depth/object_list.h"

namespace adv {

template <class T>
class TypeBuilder;

class SceneObjectSortLayerArrangementSprite : public Component {
  ADV_COMPONENT(SceneObjectSortLayerArrangementSprite)
 public:
  // The arrangement that markers register with: the one created last; none once it is gone.
  static inline Ref<SceneObjectSortLayerArrangementSprite> instance;

  // The registered group roots (objects carrying a SortLayerMarker), without duplicates.
  std::vector<Ref<SceneObject>> inViewObjects;
  float distance = 0.01f;

  // Appends the object unless it is already listed (none is ignored).
  void add(Ref<SceneObject> object);
  // Removes the first occurrence of the object, if any.
  void remove(Ref<SceneObject> object);

  void onCreate() override { instance = this; }
  void onUpdate() override;
  static void reflect(TypeBuilder<SceneObjectSortLayerArrangementSprite>& type);

 private:
  ObjectList registered_;
  HeightOrder order_;
};

}  // namespace adv
