/*
 * Hands a keyed table of values from one action to another through a single slot on the FSM
 * runtime. One action builds a new table and swaps it in whole; the other looks its keys up in the
 * table found there and writes the hits to variables. Both pair keys with values by index.
 */
#include "platform/fsm/internal/actions/event_property_actions.h"

#include "platform/fsm/action_builder.h"
#include <fmt/format.h>

#include "platform/fsm/fsm_runtime.h"
#include "platform/text/utf.h"

namespace adv::actions {

void SetEventProperties::reflect(TypeBuilder<SetEventProperties>& type) {
  type.summary(
          "Replaces the event-properties table with keys[i] -> values[i], then finishes.")
      .param("keys", &SetEventProperties::keys)
      .param("values", &SetEventProperties::values);
}

void SetEventProperties::onEnter() {
  auto table = std::make_shared<FsmEventProperties>();
  for (size_t i = 0; i < keys.size(); ++i) {
    // With three keys and two values, keys 0 and 1 are set, while key 2 is only logged and stays
    // out of the table.
    if (i >= values.size()) {
      logWarning(fmt::format("key \"{}\" has no value", u8(keys[i].value())));
      continue;
    }
    table->set(keys[i].value(), values[i].value());
  }
  fsmRuntime().eventProperties = std::move(table);
  finish();
}

void GetEventProperties::reflect(TypeBuilder<GetEventProperties>& type) {
  type.summary(
          "Stores the event-properties entries of keys[i] into the variables values[i], then finishes.")
      .param("keys", &GetEventProperties::keys)
      .output("values", &GetEventProperties::values);
}

void GetEventProperties::onEnter() {
  // Finished up front, so the early return below cannot leave the action unfinished.
  finish();
  const auto& table = fsmRuntime().eventProperties;
  if (!table) return logWarning("no event properties");
  for (size_t i = 0; i < keys.size(); ++i) {
    const std::u16string key = keys[i].value();
    auto entry = table->get(key);
    // A key without an entry leaves its variable as it was.
    if (!entry) continue;
    if (i >= values.size()) {
      logWarning(fmt::format("key \"{}\" has no variable", u8(key)));
      continue;
    }
    if (auto r = values[i].set(*entry); !r)
      logWarning(fmt::format("event property \"{}\": {}", u8(key), r.error()));
  }
}

}  // namespace adv::actions
