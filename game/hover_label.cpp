/*
 * Each update finds the HoverName under the pointer, writes its translated term to the label, and
 * runs a call list when the pointer goes from unnamed to named or back. nameUnder() does the
 * search: interface elements first, then a physics ray into the scene. overUsable_ carries the
 * last result from one update to the next.
 */
#include "game/hover_label.h"

#include "platform/camera/main_camera.h"
#include "platform/localization/localization.h"
#include "platform/physics/physics_world.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"
#include "platform/events/event_system.h"
#include "world/screen_point_correction.h"

namespace adv {

void HoverName::reflect(TypeBuilder<HoverName>& type) {
  type.summary("The localisation term that names its object under the pointer.")
      .field("term", &HoverName::term);
}

void HoverLabel::reflect(TypeBuilder<HoverLabel>& type) {
  type.summary("Names the scene object under the pointer; calls when it comes over one.")
      .needs<Text>()
      .field("theCamera", &HoverLabel::theCamera)
      .field("layerMask", &HoverLabel::layerMask)
      .field("area", &HoverLabel::area)
      .field("onUsable", &HoverLabel::onUsable)
      .field("onNothing", &HoverLabel::onNothing);
}

HoverName* HoverLabel::nameUnder(Vector2 pointer) {
  auto elements = EventSystem::of(scene()).raycastInterfaceAll(pointer);
  // Only the first element of the list counts. With `area` unset, an interface element under the
  // pointer ends the search.
  if (!elements.empty() && elements.front().object.get() != area.get()) return nullptr;
  Camera* camera = theCamera.get();
  if (!camera) return nullptr;
  Vector3 point{pointer.x, pointer.y, 0};
  // Without a main camera the point goes into the ray uncorrected.
  if (Camera* main = mainCamera(scene()))
    point = aspectCorrectedScreenPoint(point, static_cast<float>(camera->pixelWidth()),
                                       static_cast<float>(camera->pixelHeight()), main->aspect());
  auto hit = scene().service<PhysicsWorld>().raycast(camera->screenPointToRay(point),
                                                     kMaxHoverDistance, layerMask);
  // The walk starts at the object hit, so the closest name wins; a disabled HoverName is passed
  // over and its ancestors are still tried.
  for (SceneObject* o = hit ? hit->object.get() : nullptr; o; o = o->parent())
    if (HoverName* name = o->getComponent<HoverName>(); name && name->isActiveAndEnabled())
      return name;
  return nullptr;
}

void HoverLabel::onUpdate() {
  const Input& input = scene().input();
  HoverName* name = nullptr;
  // A mouse at exactly (0, 0) counts as not moved yet; a touch skips that test.
  if (input.touchCount() > 0 || input.mousePosition() != Vector2{})
    name = nameUnder(input.pointerPosition());
  if (Text* text = label_.get()) {
    std::u16string shown =
        name ? scene().service<Localization>().translate(name->term) : std::u16string();
    if (text->text() != shown) text->setText(std::move(shown));
  }
  const bool usable = name != nullptr;
  // Going straight from one named object to another changes the text above but runs no calls,
  // since both count as usable.
  if (usable == overUsable_) return;
  overUsable_ = usable;
  const std::string owner = sceneObject().path() + (usable ? "#HoverLabel.onUsable" : "#HoverLabel.onNothing");
  (usable ? onUsable : onNothing).invoke(owner);
}

}  // namespace adv
