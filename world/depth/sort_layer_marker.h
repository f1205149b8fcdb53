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
  ADV_COMPONENT(SortLayerMarker, "SortLayerMarker")
 public:
  static constexpr std::string_view kGroupTag = "layer";

  // The objects of the group, in visiting order; entries may later refer to destroyed objects.
  const std::vector<Ref<SceneObject>>& sortObjects() const { return sortObjects_; }
  void setSortObjects(std::vector<Ref<SceneObject>> objects);
  // The sorting-layer names read back from the renderers after the last setSortedLayer, in
  // visiting order: one per collected object, plus one more for each object that carries both
  // a sprite renderer and a particle system.
  const std::vector<std::string>& layers() const;
  void setLayers(std::vector<std::string> layers);
  // Counts every change to any marker's lists made otherwise than by moving the group to a
  // layer (main thread only): with Renderer::layerNameEdits(), what tells a caller that moved
  // groups that a move to the same layers would change nothing.
  static uint64_t edits() { return edits_; }

  // Recollects the group: the descendants tagged "layer" in depth-first pre-order, then the
  // object itself when it has a sprite renderer and that tag.
  void getSprites();
  // Moves every renderer of the group to sorting layer `layer`.
  void setSortedLayer(std::string layer);
  // The same, for a caller that keeps the name.
  void moveToLayer(const std::string& layer);

  // What one entry of sortObjects gives to move: its sprite renderer and the renderer of its
  // particle system, each none when missing or when the entry is destroyed.
  struct Found {
    Handle object;
    Renderer* sprite;
    Renderer* particles;
  };
  // The renderers of the group by entry (found again first when sortObjects or any object's
  // components changed since they were found).
  const std::vector<Found>& renderers();
  // Ask the processor to fetch ahead what moveToLayer reads, for a caller that moves many
  // groups: the group's list of renderers (once the marker itself is at hand), then its
  // first renderers (once the list is).
  void prefetchBuffers() const;
  void prefetchRenderers() const;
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
  // Writes the name of the last move into the read-out.
  void writeReadOut() const;

  // What a move reads and writes comes first, within the marker's first lines.
  bool added_ = false;
  bool sortObjectsChanged_ = true;  // since found_ was filled
  mutable bool readOutPending_ = false;
  std::vector<Found> found_;
  uint64_t foundAt_ = 0;  // the structure stamp when found_ was filled
  // The read-out as last written out: while `readOutPending_`, its first `pendingCount_`
  // entries are to read `pendingLayer_` (a move writes one name, not one per renderer).
  size_t pendingCount_ = 0;
  std::string pendingLayer_;
  mutable std::vector<std::string> layers_;
  std::vector<Ref<SceneObject>> sortObjects_;
  static inline uint64_t renderersFound_ = 0;
  static inline uint64_t edits_ = 0;
};

}  // namespace adv
