#pragma once
// Orders a list of sibling objects by height every frame and rearranges their sibling order
// so that a lower object comes after (is drawn over) the one above it. Scene content
// registers the objects through add and remove; they are expected to share one parent.
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

namespace adv {

template <class T>
class TypeBuilder;

class SceneObjectSortLayerArrangement : public Component {
  ADV_COMPONENT(SceneObjectSortLayerArrangement)
 public:
  std::vector<Ref<SceneObject>> inViewObjects;
  // Minimum height difference for an object to be moved behind its predecessor.
  float distance = 0.01f;

  // Appends the object unless it is already listed (none is ignored).
  void add(Ref<SceneObject> object);
  // Removes the first occurrence of the object, if any.
  void remove(Ref<SceneObject> object);

  void onUpdate() override;
  static void reflect(TypeBuilder<SceneObjectSortLayerArrangement>& type);
};

}  // namespace adv
