#pragma once
// Orders a list of sibling objects by height every frame and rearranges their sibling order
// so that a lower object comes after (is drawn over) the one above it. Scene content
// registers the objects through add and remove; they are expected to share one parent.
#include <cstdint>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/list_places.h"
#include "platform/scene/scene_object.h"
#include "world/depth/height_order.h"
#include "world/depth/labelled_order.h"
#include "world/depth/object_list.h"
#include "world/depth/sorted_inputs.h"

namespace adv {

template <class T>
class TypeBuilder;

class SceneObjectSortLayerArrangement : public Component {
  ADV_COMPONENT(SceneObjectSortLayerArrangement, "SceneObjectSortLayerArrangement")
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

 private:
  // Moves each listed object after the one before it in `heightOrder_` where their heights are
  // separate.
  void arrangeSiblings();
  // The same moves worked out on a linked list of the parent's children and applied once
  // for a list of distinct objects under one parent.
  enum class Outcome { notOneParent, moved, settled };
  Outcome arrangeSharedParent();

  ObjectList registered_;
  HeightOrder heightOrder_;
  // What the last frame that moved nothing worked from: a frame with the same would not either.
  SortedInputs settled_;
  // Scratch of arrangeSharedParent, kept between frames: the children by slot (and in their
  // new order), the slots of the listed objects, and the order of the slots.
  std::vector<SceneObject*> siblings_, order_;
  std::vector<uint32_t> listedSlots_;
  std::vector<uint8_t> listed_;
  LabelledOrder slotOrder_;
  ListPlaces places_;
};

}  // namespace adv
