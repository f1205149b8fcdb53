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
class Renderer;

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
  void moveToLayer(const std::string& layer);

  // The renderers of the group, in the order setSortedLayer writes them (found again first
  // when sortObjects or any object's components changed since they were found).
  const std::vector<Renderer*>& renderers();
  // Counts every time any marker found its renderers anew.
  static uint64_t renderersFound() { return renderersFound_; }

  bool registered() const { return added_; }

  void onStart() override { getSprites(); }
  void onUpdate() override;
  void onDestroy() override;
  static void reflect(TypeBuilder<SortLayerMarker>& type);

 private:
  bool rendererListCurrent() const;
  void findRenderers();

  bool added_ = false;
  // The handles of sortObjects and the structure stamp when renderers_ were found.
  std::vector<Handle> foundFrom_;
  uint64_t foundAt_ = 0;
  std::vector<Renderer*> renderers_;
  static inline uint64_t renderersFound_ = 0;
};

}  // namespace adv
