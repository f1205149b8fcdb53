/*
 * Named values are kept in a list searched in order; setting a name again replaces its value in
 * place, so names stay unique.
 */
#include "platform/fsm/fsm_event_data.h"

namespace adv {

void FsmEventData::set(std::string name, Value value) {
  for (auto& [n, v] : values_)
    if (n == name) {
      v = std::move(value);
      return;
    }
  values_.emplace_back(std::move(name), std::move(value));
}

const Value* FsmEventData::get(std::string_view name) const {
  for (auto& [n, v] : values_)
    if (n == name) return &v;
  return nullptr;
}

}  // namespace adv
