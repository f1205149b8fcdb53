#include "platform/scene/object.h"

namespace adv {

// The tables are never freed: objects and refs held by other statics may still use them
// while the process exits.
std::vector<HandleTable::Slot>& HandleTable::slots() {
  static auto* s = [] {
    auto* table = new std::vector<Slot>(1);  // slot 0 is never handed out
    slotData_ = table->data();
    slotCount_ = table->size();
    return table;
  }();
  return *s;
}

std::vector<uint32_t>& HandleTable::freeList() {
  static auto* f = new std::vector<uint32_t>;
  return *f;
}

Handle HandleTable::acquire(Object* object) {
  auto& s = slots();
  auto& f = freeList();
  uint32_t index;
  if (!f.empty()) {
    index = f.back();
    f.pop_back();
  } else {
    index = static_cast<uint32_t>(s.size());
    s.emplace_back();
    slotData_ = s.data();
    slotCount_ = s.size();
  }
  s[index].object = object;
  return {index, s[index].generation};
}

void HandleTable::release(Handle h) {
  auto& s = slots();
  if (!valid(h)) return;
  s[h.index].object = nullptr;
  if (++s[h.index].generation == 0) s[h.index].generation = 1;
  freeList().push_back(h.index);
}

size_t HandleTable::liveCount() {
  return slots().size() - 1 - freeList().size();
}

}  // namespace adv
