#pragma once
// The table of pointer event kinds that the event system, content bindings and their
// registration all read: for each kind, the name log lines give it, the field that binds it
// in content, and how a component's handler for it is found and called. A new kind of
// interface element reads its events from here too.
#include <array>
#include <cstddef>
#include <string_view>

#include "platform/events/pointer_handlers.h"

namespace adv {

class Component;

struct PointerEventKindInfo {
  PointerEventKind kind;
  std::string_view logName;    // "pointer enter", "begin drag", ...
  std::string_view fieldName;  // the content field that binds it; "" when none does
  bool (*handledBy)(const Component& c);
  void (*send)(Component& c, PointerEventData& event);
};

inline constexpr size_t kPointerEventKindCount = static_cast<size_t>(PointerEventKind::Scroll) + 1;

// Every kind, in the order of the enumeration.
const std::array<PointerEventKindInfo, kPointerEventKindCount>& pointerEventKinds();
inline const PointerEventKindInfo& pointerEventKind(PointerEventKind kind) {
  return pointerEventKinds()[static_cast<size_t>(kind)];
}

}  // namespace adv
