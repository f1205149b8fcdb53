#pragma once
// Base of the components that turn pointer events on their object into named state-machine
// events. It holds the settings every such proxy shares (`debug`, `eventTarget`) and their
// common last step, fireEvent.
//
// A target in mode Owner that comes without an object gets the proxy's own object when the
// proxy is created, so a proxy added with its defaults reaches its own state machines.
#include <string_view>

#include "bridge/event_target.h"
#include "platform/scene/component.h"

namespace adv {

template <class T>
class TypeBuilder;

class PointerEventData;

class PointerEventProxy : public Component {
 public:
  bool debug = false;
  EventTarget eventTarget;

  void onCreate() override;
  // Pointer events on scene objects outside any canvas need the scene's event system.
  void onEnable() override;
  static void reflect(TypeBuilder<PointerEventProxy>& type);

 protected:
  // With `debug`, logs `label`, the pointer id, " on " and the object's name; then keeps the
  // event as the runtime's last pointer event and sends `event` to `eventTarget`, with the
  // scene's sending state machine as the sender.
  void fireEvent(std::string_view label, const PointerEventData& pointer, const NamedEvent& event);
};

}  // namespace adv
