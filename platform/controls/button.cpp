/*
 * Routes a left click, a submit and the reflected "press" operation through press(), the one place
 * that checks interactability before running onClick.
 */
#include "platform/controls/button.h"

#include <nlohmann/json.hpp>

#include "platform/events/pointer_event_data.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene_object.h"

namespace adv {

void Button::reflect(TypeBuilder<Button>& type) {
  type.base<Selectable>()
      .summary("A button: onClick calls run on a click or a submit while interactable.")
      .field("onClick", &Button::onClick)
      .op("press", &Button::press);
}

void Button::press() {
  if (!isInteractable()) return;
  // The path is built on each press, so error lines give the button's current place.
  onClick.invoke(sceneObject().path() + "#Button.onClick");
}

void Button::onPointerClick(PointerEventData& event) {
  if (event.button != PointerButton::Left) return;
  press();
}

void Button::onSubmitted(SelectionEventData&) {
  press();
}

}  // namespace adv
