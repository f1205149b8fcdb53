#include "bridge/actions/get_event_properties_plus.h"

#include <fmt/format.h>

#include "platform/fsm/action_builder.h"
#include "platform/fsm/fsm_runtime.h"
#include "platform/text/utf.h"

namespace adv {
namespace {

constexpr std::string_view kFailurePrefix = "no properties found ";
const Value kNoItems{ValueArray{}};

}  // namespace

void GetEventPropertiesPlus::reflect(TypeBuilder<GetEventPropertiesPlus>& type) {
  type.summary("Copies the event-properties entries of keys[i] into the variables datas[i].")
      .param("keys", &GetEventPropertiesPlus::keys, std::vector<FsmString>(1))
      .output("datas", &GetEventPropertiesPlus::datas, std::vector<FsmVar>(1));
}

void GetEventPropertiesPlus::onEnter() {
  finish();
  const auto& table = fsmRuntime().eventProperties;
  if (!table) return logWarning(fmt::format("{}no properties", kFailurePrefix));
  for (size_t i = 0; i < keys.size(); ++i) {
    const std::u16string key = keys[i].value();
    const std::optional<Value> entry = table->get(key);
    if (!entry) continue;
    if (i >= datas.size() || !datas[i].isVariable())
      return logWarning(
          fmt::format("{}key \"{}\" (index {}) has no variable", kFailurePrefix, u8(key), i));
    // An array variable takes the entry as its new list of items (each converted to the
    // element kind), and is left with no items when the entry is not a list; any other
    // variable takes it converted to its kind. An entry that does not convert leaves the
    // variable as it was and stops the copy.
    const bool intoArray = datas[i].kind() == ValueKind::Array;
    const Value& stored = intoArray && entry->kind() != ValueKind::Array ? kNoItems : *entry;
    if (auto r = datas[i].set(stored); !r)
      return logWarning(fmt::format("{}key \"{}\": {}", kFailurePrefix, u8(key), r.error()));
  }
}

}  // namespace adv
