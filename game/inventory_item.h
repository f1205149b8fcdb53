#pragma once
// An item of the inventory list, used by dragging it out of the list onto a scene object.
//
// While the item is dragged, `dragImage` (an image on a canvas above the list) shows the
// item's sprite at the pointer, and the item in the list is dimmed. When the drag ends over
// the play area (`dropArea`, the element that takes the clicks on the scene; anywhere when
// it is not set), a ray is cast through the pointer from `theCamera` against `layerMask`,
// with the aspect correction of click-to-walk; the nearest ItemTarget on the object hit or
// an ancestor of it is offered the item (`item`, its name). A drop on nothing, over another
// element, or on an object without an ItemTarget does nothing; in every case the item goes
// back into the list. A drag cut short (the object or the component going away, a scene
// load) leaves nothing behind: the drag image is hidden when the item is disabled.
#include <string>

#include "platform/camera/camera.h"
#include "platform/events/pointer_handlers.h"
#include "platform/physics/layer_mask.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/image.h"

namespace adv {

template <class T>
class TypeBuilder;

class InventoryItem : public Component,
                      public BeginDragHandler,
                      public DragHandler,
                      public EndDragHandler {
  ADV_COMPONENT(InventoryItem, "InventoryItem")
 public:
  static constexpr float kMaxDropDistance = 100.0f;

  std::string item;
  Ref<Image> dragImage;
  Ref<Camera> theCamera;
  LayerMask layerMask;
  Ref<SceneObject> dropArea;
  bool debug = false;

  bool dragging() const { return dragging_; }

  void onCreate() override;
  void onDisable() override;
  void onBeginDrag(PointerEventData& event) override;
  void onDrag(PointerEventData& event) override;
  void onEndDrag(PointerEventData& event) override;
  static void reflect(TypeBuilder<InventoryItem>& type);

 private:
  void follow(const PointerEventData& event);
  void putBack();
  void dropAt(const PointerEventData& event);

  Ref<Image> own_;
  Color ownColor_;
  bool dragging_ = false;
};

}  // namespace adv
