#include "world/depth/height_order.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <limits>
#include <utility>

namespace adv {

void HeightOrder::sort(std::vector<Ref<SceneObject>>& objects) {
  clear();
  keyed_.reserve(objects.size());
  for (const auto& ref : objects) {
    SceneObject* o = ref.get();
    add(o ? o->transform().position().y : std::numeric_limits<float>::quiet_NaN(), o != nullptr);
  }
  arrange(objects);
}

void HeightOrder::add(float height, bool live) {
  if (!live) height = std::numeric_limits<float>::quiet_NaN();
  Rank rank = !live ? kDestroyed : height != height ? kNoHeight : kHeight;
  keyed_.push_back({height, rank, static_cast<uint32_t>(keyed_.size())});
}

// Live entries before those without a height, before destroyed ones; the position breaks
// ties, which makes the order strict and the (allocation-free) sort stable.
bool HeightOrder::precedes(const Keyed& a, const Keyed& b) {
  if (a.rank != b.rank) return a.rank > b.rank;
  if (a.rank == kHeight && a.height != b.height) return a.height > b.height;
  return a.position < b.position;
}

bool HeightOrder::sortByInsertion() {
  const size_t n = keyed_.size();
  size_t budget = 4 * n + 64;  // places moved in all
  for (size_t i = 1; i < n; ++i) {
    if (!precedes(keyed_[i], keyed_[i - 1])) continue;
    const Keyed item = keyed_[i];
    size_t j = i;
    do {
      if (budget-- == 0) {
        keyed_[j] = item;  // every entry still held once
        return false;
      }
      keyed_[j] = keyed_[j - 1];
      --j;
    } while (j > 0 && precedes(item, keyed_[j - 1]));
    keyed_[j] = item;
  }
  return true;
}

namespace {

// A key that falls as the height rises, so that sorting keys upwards puts the highest first.
// Both zeros are one height.
uint32_t descendingKey(float height) {
  const auto bits = std::bit_cast<uint32_t>(height == 0 ? 0.0f : height);
  const uint32_t rising = bits & 0x80000000u ? ~bits : bits | 0x80000000u;
  return ~rising;
}

}  // namespace

void HeightOrder::sortByRadix() {
  const size_t n = keyed_.size();
  scratch_.resize(n);
  // Back in list order first, whatever the insertion left: equal heights keep that order.
  for (const Keyed& e : keyed_) scratch_[e.position] = e;
  // Entries with a height, then those without, then the destroyed.
  size_t starts[3] = {};
  for (const Keyed& e : scratch_) ++starts[2 - e.rank];
  starts[2] = starts[0] + starts[1];
  starts[1] = starts[0];
  starts[0] = 0;
  const size_t withHeight = starts[1];
  for (const Keyed& e : scratch_) keyed_[starts[2 - e.rank]++] = e;
  // The entries with a height by their keys, 8 bits a pass from the lowest; each pass keeps
  // the order of equal digits. A pass where every entry has the same digit is skipped.
  Keyed* from = keyed_.data();
  Keyed* to = scratch_.data();
  for (unsigned shift = 0; shift < 32; shift += 8) {
    size_t at[256] = {};
    for (size_t i = 0; i < withHeight; ++i) ++at[descendingKey(from[i].height) >> shift & 0xff];
    if (std::find(std::begin(at), std::end(at), withHeight) != std::end(at)) continue;
    size_t sum = 0;
    for (size_t& a : at) sum += std::exchange(a, sum);
    for (size_t i = 0; i < withHeight; ++i)
      to[at[descendingKey(from[i].height) >> shift & 0xff]++] = from[i];
    std::swap(from, to);
  }
  if (from != keyed_.data()) std::copy(from, from + withHeight, keyed_.data());
}

bool HeightOrder::arrange(std::vector<Ref<SceneObject>>& objects) {
  auto before = [](const Keyed& a, const Keyed& b) { return precedes(a, b); };
  // A list already in order (nothing moved past another) is left as it is.
  const bool inOrder = std::is_sorted(keyed_.begin(), keyed_.end(), before);
  if (!inOrder) {
    // The list keeps last frame's order, so from one frame to the next only a few entries
    // move, and a few places each: moved by insertion, they cost little. Past a budget of
    // moves the list is sorted in full. The order is strict, so both give the same result.
    if (!sortByInsertion()) sortByRadix();
    before_.assign(objects.begin(), objects.end());
    for (size_t i = 0; i < keyed_.size(); ++i) objects[i] = before_[keyed_[i].position];
  }
  heights_.resize(keyed_.size());
  for (size_t i = 0; i < keyed_.size(); ++i) heights_[i] = keyed_[i].height;
  return !inOrder;
}

}  // namespace adv
