/*
 * Keeps the table as a flat list searched by exact key. Both writers look the key up before
 * appending, so keys stay unique and a rewritten entry keeps its place in keys(). The `follows`
 * flag decides whether a read gives the stored value or the variable's, and each writer resets the
 * other mode's field.
 */
#include "platform/fsm/fsm_event_properties.h"

namespace adv {

FsmEventProperties::Entry* FsmEventProperties::find(std::u16string_view key) {
  for (auto& e : entries_)
    if (e.key == key) return &e;
  return nullptr;
}

const FsmEventProperties::Entry* FsmEventProperties::find(std::u16string_view key) const {
  return const_cast<FsmEventProperties*>(this)->find(key);
}

void FsmEventProperties::set(std::u16string key, Value value) {
  Entry* e = find(key);
  if (!e) e = &entries_.emplace_back(Entry{std::move(key), {}, {}, false});
  e->value = std::move(value);
  e->followed = nullptr;
  e->follows = false;
}

void FsmEventProperties::follow(std::u16string key, FsmVariable& variable) {
  Entry* e = find(key);
  if (!e) e = &entries_.emplace_back(Entry{std::move(key), {}, {}, false});
  e->value = Value();
  e->followed = &variable;
  e->follows = true;
}

std::optional<Value> FsmEventProperties::get(std::u16string_view key) const {
  const Entry* e = find(key);
  if (!e) return std::nullopt;
  if (!e->follows) return e->value;
  // A followed variable that is gone gives an empty Value, not nullopt, so the key still reads as
  // present.
  FsmVariable* v = e->followed.get();
  return v ? v->value() : Value();
}

bool FsmEventProperties::contains(std::u16string_view key) const {
  return find(key) != nullptr;
}

bool FsmEventProperties::remove(std::u16string_view key) {
  return std::erase_if(entries_, [&](const Entry& e) { return e.key == key; }) > 0;
}

std::vector<std::u16string> FsmEventProperties::keys() const {
  std::vector<std::u16string> out;
  out.reserve(entries_.size());
  for (auto& e : entries_) out.push_back(e.key);
  return out;
}

}  // namespace adv
