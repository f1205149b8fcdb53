/*
 * Moves the interface selection downward on a key press. The event system is looked up once at the
 * first run; each frame's update then turns the listed key codes into key names, and a match leads
 * to a single move.
 */
#include "textinput/input_navigator.h"

#include "platform/input/key_codes.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"
#include "platform/events/event_system.h"
#include "platform/controls/input_field.h"
#include "platform/events/pointer_event_data.h"

namespace adv {

void InputNavigator::reflect(TypeBuilder<InputNavigator>& type) {
  type.summary("A navigation key (Tab) selects the control below; a text field there starts typing.")
      .field("NavigationKeys", &InputNavigator::NavigationKeys)
      .readOnly("_keyDown", ValueCodec<bool>::type(),
                [](const InputNavigator& n) { return Value(n._keyDown); });
}

void InputNavigator::onStart() {
  system_ = &EventSystem::of(scene());
}

void InputNavigator::onUpdate() {
  _keyDown = false;
  const Input& in = scene().input();
  if (!in.anyKeyDown()) return;
  for (int code : NavigationKeys) {
    // A code without a key name is skipped, so it can't match.
    std::string name = keyNameOfCode(code);
    if (!name.empty() && in.getKeyDown(name)) {
      _keyDown = true;
      // Stopping at the first match keeps two listed keys pressed together to one move.
      break;
    }
  }
  if (_keyDown && system_) moveSelection();
}

void InputNavigator::moveSelection() {
  SceneObject* selected = system_->currentSelected();
  Selectable* current = selected ? selected->getComponent<Selectable>() : nullptr;
  Selectable* next = current ? current->findSelectableOnDown() : nullptr;
  // Three cases meet here: no selection, no selectable on it, or no neighbour below.
  if (!next) {
    system_->setSelected(system_->firstSelected.get());
    return;
  }
  if (auto* field = next->getComponent<InputField>()) {
    PointerEventData click;
    field->onPointerClick(click);
  }
  system_->setSelected(&next->sceneObject());
}

}  // namespace adv
