#pragma once
// Orders the registered sorting-layer groups by height every frame and moves each group to a
// sorting layer "g0", "g1", ... from the highest group down; a new layer begins wherever the
// height drops by at least `distance` from one group to the next.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"
#include "world/depth/height_order.h"
#include "world/depth/object_list.h"
#include "world/depth/sorted_inputs.h"

namespace adv {

template <class T>
class TypeBuilder;
class SortLayerMarker;

class SceneObjectSortLayerArrangementSprite : public Component {
  ADV_COMPONENT(SceneObjectSortLayerArrangementSprite, "SceneObjectSortLayerArrangementSprite")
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
  // The same for a group whose marker is being destroyed, done with the other groups that
  // go in this destroy phase once it is over; until then the entry reads as none.
  void removeWhenDestroyed(Ref<SceneObject> object);

  void onCreate() override { instance = this; }
  void onUpdate() override;
  static void reflect(TypeBuilder<SceneObjectSortLayerArrangementSprite>& type);

 private:
  // What one registered entry resolves to, kept while no object or component list changed.
  struct Entry {
    Handle handle;
    SceneObject* object;      // none once destroyed
    SortLayerMarker* marker;  // the object's first marker, or none
    float height;
    uint32_t layer;           // the number of its layer in this frame
    uint32_t written;         // the layer it was last moved to (kNotWritten: none yet)
  };
  static constexpr uint32_t kNotWritten = UINT32_MAX;
  // Resolves inViewObjects again; the entries go in memory order, the order in which a frame
  // visits them cheapest.
  void collect();
  void readHeights();
  // Hands the list's heights to order_ in list order; false when the list no longer names
  // the collected objects (content changed it).
  bool keyList();
  void numberLayers();
  const std::string& layerName(uint32_t number);
  // Moves every group to its layer, in memory order or in list order. A group already on
  // its layer is left alone in memory order while nobody else changed a layer name or a
  // marker's lists since the last writes: moving it again would change nothing.
  void writeLayers(bool listOrder);
  // What the layer names and marker lists depend on besides the scene's stamps.
  static uint64_t layerEdits();
  // Whether some renderer belongs to more than one entry: then the order of the writes
  // decides its layer, and they go in list order.
  bool renderersShared();
  void checkSharing();

  ObjectList registered_;
  HeightOrder order_;
  std::vector<Entry> entries_;
  std::vector<Entry> listed_;      // the entries in list order, while they are collected
  std::vector<uint32_t> entryAt_;  // by list position, the entry's index
  std::vector<uint32_t> moved_;    // scratch for the reordering of entryAt_
  std::vector<std::string> names_;  // "g0", "g1", ... as far as any frame needed
  std::vector<const void*> seen_;  // scratch for the sharing check
  uint64_t collectedAt_ = 0;        // the structure stamp when entries_ were collected
  uint64_t editsAfterWrites_ = 0;   // layerEdits() once the last writes were done
  // What the last frame worked from: a frame with the same would move nothing.
  SortedInputs settled_;
  uint64_t sharingCheckedAt_ = 0;   // SortLayerMarker::renderersFound() at the last check
  bool shared_ = false;
};

}  // namespace adv
