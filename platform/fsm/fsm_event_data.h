#pragma once
// What travels with a state-machine event: its name, the sending state machine and the
// event data record that was current when it was sent.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/reflect/value.h"

namespace adv {

class Fsm;

// Named values a sender attaches to the events it sends (see FsmRuntime::editEventData).
class FsmEventData {
 public:
  void set(std::string name, Value value);
  const Value* get(std::string_view name) const;
  const std::vector<std::pair<std::string, Value>>& values() const { return values_; }

 private:
  std::vector<std::pair<std::string, Value>> values_;
};

struct FsmEventInfo {
  std::string name;
  Ref<Fsm> sender;
  std::shared_ptr<const FsmEventData> data;
};

}  // namespace adv
