#pragma once
// Gathers the sprites and particle systems tagged "layer" beneath its object into one group,
// registers the group with the scene's layer arrangement and moves the whole group to the
// sorting layer the arrangement gives it.
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

namespace adv {

template <class T>
class TypeBuilder;

class SortLayerMarker : public Component {
  ADV_COMPONENT(SortLayerMarker)
 public:
  static constexpr std::string_view kGroupTag = "layer";

  // The objects of the group, in visiting order; entries may later refer to destroyed objects.
  std::vector<Ref<SceneObject>> sortObjects;
  // The sorting-layer names read back from the renderers after the last setSortedLayer, in
  // visiting order: one per collected object, plus one more for each object that carries both
  // a sprite renderer and a particle system.
  std::vector<std::string> layers;

  // Recollects the group: the descendants tagged "layer" in depth-first pre-order, then the
  // object itself when it has a sprite renderer and that tag.
  void getSprites();
  // Moves every renderer of the group to sorting layer `layer`.
  void setSortedLayer(std::string layer);

  bool registered() const { return added_; }

  void onStart() override { getSprites(); }
  void onUpdate() override;
  void onDestroy() override;
  static void reflect(TypeBuilder<SortLayerMarker>& type);

 private:
  bool added_ = false;
};

}  // namespace adv
