#pragma once
// The event-properties table: text keys to values of any kind, shared by every state machine
// of the process (FsmRuntime::eventProperties, which may hold no table at all). An entry holds
// a value, or follows a variable: reading it then gives the variable's current value (none
// once the variable is gone).
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/fsm/fsm_variable.h"
#include "platform/reflect/value.h"

namespace adv {

class FsmEventProperties {
 public:
  // Sets or replaces the entry `key`.
  void set(std::u16string key, Value value);
  void follow(std::u16string key, FsmVariable& variable);
  // The entry's value, or nothing when there is no such key.
  std::optional<Value> get(std::u16string_view key) const;
  bool contains(std::u16string_view key) const;
  bool remove(std::u16string_view key);
  size_t size() const { return entries_.size(); }
  // Keys in the order they were first set.
  std::vector<std::u16string> keys() const;

 private:
  struct Entry {
    std::u16string key;
    Value value;
    Ref<FsmVariable> followed;
    bool follows = false;
  };
  Entry* find(std::u16string_view key);
  const Entry* find(std::u16string_view key) const;
  std::vector<Entry> entries_;
};

}  // namespace adv
