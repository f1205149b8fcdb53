/*
 * Copies the event behind the latest transition into variables: its name, its sender and chosen
 * entries of its data. The state machine records that event before the new state's enter hooks
 * run, so this action sees the one that led here. Data entries are paired with variables by index.
 */
#include "platform/fsm/internal/actions/get_event_info.h"

#include <fmt/format.h>

#include "platform/fsm/action_builder.h"
#include "platform/fsm/fsm.h"
#include "platform/text/utf.h"

namespace adv::actions {

void GetEventInfo::reflect(TypeBuilder<GetEventInfo>& type) {
  type.summary(
          "Stores the name, sender and data values of the event that led into this state, then "
          "finishes.")
      .output("eventName", &GetEventInfo::eventName)
      .output("sender", &GetEventInfo::sender)
      .output("senderFsm", &GetEventInfo::senderFsm)
      .output("senderFsmName", &GetEventInfo::senderFsmName)
      .param("keys", &GetEventInfo::keys)
      .output("values", &GetEventInfo::values);
}

void GetEventInfo::onEnter() {
  finish();
  const FsmEventInfo& event = fsm().lastEvent();
  // Without a sender the three sender outputs are still written, with an empty value or empty
  // text, so nothing from an earlier event lingers.
  Fsm* from = event.sender.get();
  eventName.set(utf8ToUtf16(event.name));
  sender.set(from ? Value(&from->sceneObject()) : Value());
  senderFsm.set(from ? Value(static_cast<Component*>(from)) : Value());
  senderFsmName.set(from ? utf8ToUtf16(from->name()) : std::u16string());
  for (size_t i = 0; i < keys.size(); ++i) {
    const std::string key = u8(keys[i].value());
    const Value* entry = event.data ? event.data->get(key) : nullptr;
    if (!entry) continue;
    if (i >= values.size() || values[i].isNone()) {
      logWarning(fmt::format("key \"{}\" has no variable", key));
      continue;
    }
    if (auto r = values[i].set(*entry); !r)
      logWarning(fmt::format("event data \"{}\": {}", key, r.error()));
  }
}

}  // namespace adv::actions
