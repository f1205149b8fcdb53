#pragma once
// Two clicks on its object within 1.5 seconds (inclusive) send `onDoubleClickEvent`
// ("Double Click") to `eventTarget`. The proxy counts clicks itself, from each click's press
// time (the pointer's clickTime, real seconds); the pointer system's click count is not used.
//
// `lastClickTime` (content: "lastCilckTime") is the press time of a pending first click, or 0
// when none is pending (so a click stamped exactly 0 is not remembered). A completed pair
// returns it to 0; a second click that comes too late becomes the first of a new pair. A pending time later
// than the click (a value set by content) cannot make a pair: the click starts a new one.
// The pending click survives disabling and enabling.
#include "bridge/pointer_event_proxy.h"
#include "platform/events/pointer_handlers.h"

namespace adv {

template <class T>
class TypeBuilder;

class DoubleClickFsmProxy : public PointerEventProxy, public PointerClickHandler {
  ADV_COMPONENT(DoubleClickFsmProxy, "DBClickFsmProxy")
 public:
  static constexpr float kDoubleClickWindow = 1.5f;  // seconds
  static constexpr std::string_view kDoubleClickLabel = "on double click ";

  NamedEvent onDoubleClickEvent{"Double Click"};
  float lastClickTime = 0;

  void onPointerClick(PointerEventData& event) override;
  static void reflect(TypeBuilder<DoubleClickFsmProxy>& type);
};

}  // namespace adv
