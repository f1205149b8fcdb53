#pragma once
// The pointer entering, leaving and pressing its object sends `onPointEnterEvent`
// ("Point Enter"), `onPointExitEvent` ("Point Exit") and `onPointDowntEvent` ("Point Down")
// to `eventTarget`. A release sends nothing.
#include "bridge/pointer_event_proxy.h"
#include "platform/events/pointer_handlers.h"

namespace adv {

template <class T>
class TypeBuilder;

class UiMouseOverFsmProxy : public PointerEventProxy,
                            public PointerEnterHandler,
                            public PointerExitHandler,
                            public PointerDownHandler {
  ADV_COMPONENT(UiMouseOverFsmProxy, "UiMouseOverFsmProxy")
 public:
  static constexpr std::string_view kEnterLabel = "on mouse in";
  static constexpr std::string_view kExitLabel = "on mouse out";
  static constexpr std::string_view kDownLabel = "on mouse down";

  NamedEvent onPointEnterEvent{"Point Enter"};
  NamedEvent onPointExitEvent{"Point Exit"};
  NamedEvent onPointDowntEvent{"Point Down"};

  void onPointerEnter(PointerEventData& event) override;
  void onPointerExit(PointerEventData& event) override;
  void onPointerDown(PointerEventData& event) override;
  static void reflect(TypeBuilder<UiMouseOverFsmProxy>& type);
};

}  // namespace adv
