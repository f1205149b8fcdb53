/*
 * Carries an inventory item through a drag: onBeginDrag dims the list image and shows the drag
 * image, onDrag moves it, and onEndDrag restores both and then looks for a target in the scene.
 * dragging_ guards the later steps, so a drag cancelled by onDisable ends without a drop.
 * putBack() is the one place that undoes what onBeginDrag changed.
 */
#include "game/inventory_item.h"

#include "game/item_target.h"
#include "platform/camera/main_camera.h"
#include "platform/events/pointer_event_data.h"
#include "platform/log/log.h"
#include "platform/physics/physics_world.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "world/screen_point_correction.h"

namespace adv {
namespace {

// Factor on the image's own alpha: 1 becomes 0.4, and 0.5 becomes 0.2.
constexpr float kDimmed = 0.4f;

// Searches from the object up through its parents and takes the first enabled target; a null
// object gives null.
ItemTarget* itemTargetAt(SceneObject* object) {
  for (SceneObject* o = object; o; o = o->parent())
    if (ItemTarget* target = o->getComponent<ItemTarget>(); target && target->isActiveAndEnabled())
      return target;
  return nullptr;
}

}  // namespace

void InventoryItem::reflect(TypeBuilder<InventoryItem>& type) {
  type.summary("An inventory item dragged out of its list and used on a scene object.")
      .needs<Image>()
      .field("item", &InventoryItem::item)
      .field("dragImage", &InventoryItem::dragImage)
      .field("theCamera", &InventoryItem::theCamera)
      .field("layerMask", &InventoryItem::layerMask)
      .field("dropArea", &InventoryItem::dropArea)
      .field("debug", &InventoryItem::debug)
      .readOnly("dragging", &InventoryItem::dragging);
}

void InventoryItem::onCreate() {
  own_ = getComponent<Image>();
  // The colour is taken once, here. putBack() returns to it, so a colour set on the image later is
  // lost after a drag.
  if (Image* image = own_.get()) ownColor_ = image->color;
}

void InventoryItem::onDisable() {
  if (dragging_) putBack();
}

void InventoryItem::onBeginDrag(PointerEventData& event) {
  dragging_ = true;
  if (Image* image = own_.get()) {
    // Dimming starts from the saved colour, not the current one, so a second start without an end
    // gives 0.4 again and not 0.16.
    image->color = ownColor_;
    image->color.a = ownColor_.a * kDimmed;
  }
  if (Image* shown = dragImage.get()) {
    if (Image* image = own_.get()) shown->setSprite(image->sprite());
    shown->sceneObject().setActive(true);
  }
  follow(event);
}

void InventoryItem::onDrag(PointerEventData& event) {
  if (dragging_) follow(event);
}

void InventoryItem::onEndDrag(PointerEventData& event) {
  // After onDisable has put the item back, a late end of the drag must not drop it.
  if (!dragging_) return;
  // The item is restored before the drop, since dropAt() can return early and a target may react
  // to the offer at once.
  putBack();
  dropAt(event);
}

void InventoryItem::follow(const PointerEventData& event) {
  if (Image* shown = dragImage.get())
    shown->transform().setPosition({event.position.x, event.position.y, 0});
}

void InventoryItem::putBack() {
  dragging_ = false;
  if (Image* image = own_.get()) image->color = ownColor_;
  if (Image* shown = dragImage.get()) shown->sceneObject().setActive(false);
}

void InventoryItem::dropAt(const PointerEventData& event) {
  SceneObject* over = event.objectUnderPointer();
  // The object under the pointer must be dropArea itself; a child of it does not count.
  if (SceneObject* area = dropArea.get(); area && over != area) return;
  Camera* camera = theCamera.get();
  if (!camera) return;
  Vector3 point{event.position.x, event.position.y, 0};
  if (Camera* main = mainCamera(scene()))
    point = aspectCorrectedScreenPoint(point, static_cast<float>(camera->pixelWidth()),
                                       static_cast<float>(camera->pixelHeight()), main->aspect());
  auto hit = scene().service<PhysicsWorld>().raycast(camera->screenPointToRay(point),
                                                     kMaxDropDistance, layerMask);
  ItemTarget* target = hit ? itemTargetAt(hit->object.get()) : nullptr;
  if (debug)
    engineLog().logf("{} dropped on {}", item, target ? target->sceneObject().path() : "nothing");
  // The answer of offer() is not needed: the item is already back in the list.
  if (target) target->offer(item);
}

}  // namespace adv
