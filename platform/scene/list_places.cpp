#include "platform/scene/list_places.h"

#include <bit>

namespace adv {

size_t ListPlaces::slotOf(const SceneObject* object) const {
  // Objects lie at least 16 bytes apart: the low bits carry nothing; the multiply spreads
  // the rest over the table.
  const uint64_t key = reinterpret_cast<uintptr_t>(object) >> 4;
  return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (slots_.size() - 1);
}

void ListPlaces::index(const std::vector<SceneObject*>& list) {
  slots_.assign(std::bit_ceil(list.size() * 2 + 2), Slot{nullptr, kAbsent});
  for (size_t i = 0; i < list.size(); ++i) {
    size_t at = slotOf(list[i]);
    while (slots_[at].object) at = (at + 1) & (slots_.size() - 1);
    slots_[at] = {list[i], static_cast<uint32_t>(i)};
  }
}

uint32_t ListPlaces::find(const SceneObject* object) const {
  if (!object || slots_.empty()) return kAbsent;
  for (size_t at = slotOf(object);; at = (at + 1) & (slots_.size() - 1)) {
    if (slots_[at].object == object) return slots_[at].place;
    if (!slots_[at].object) return kAbsent;
  }
}

}  // namespace adv
