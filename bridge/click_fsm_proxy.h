#pragma once
// Every click on its object sends `onClickEvent` ("Click") to `eventTarget`.
#include "bridge/pointer_event_proxy.h"
#include "platform/events/pointer_handlers.h"

namespace adv {

template <class T>
class TypeBuilder;

class ClickFsmProxy : public PointerEventProxy, public PointerClickHandler {
  ADV_COMPONENT(ClickFsmProxy, "ClickFsmProxy")
 public:
  static constexpr std::string_view kClickLabel = "on click ";

  NamedEvent onClickEvent{"Click"};

  void onPointerClick(PointerEventData& event) override;
  static void reflect(TypeBuilder<ClickFsmProxy>& type);
};

}  // namespace adv
