#pragma once
// Every click on its object sends `onDoubleClickEvent` ("Double Click") to `eventTarget`.
// When created it writes its own object into `eventTarget.targetObject`, whatever the mode
// and whatever the scene stored there (in BroadcastAll the object is kept but not used).
#include "bridge/pointer_event_proxy.h"
#include "platform/events/pointer_handlers.h"

namespace adv {

template <class T>
class TypeBuilder;

class ClickViewAgent : public PointerEventProxy, public PointerClickHandler {
  ADV_COMPONENT(ClickViewAgent, "ClickViewAgent")
 public:
  static constexpr std::string_view kClickLabel = "on double click ";

  NamedEvent onDoubleClickEvent{"Double Click"};

  void onCreate() override;
  void onPointerClick(PointerEventData& event) override;
  static void reflect(TypeBuilder<ClickViewAgent>& type);
};

}  // namespace adv
