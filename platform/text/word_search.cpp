#include "platform/text/word_search.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace adv {
namespace {

constexpr uint32_t kNone = UINT32_MAX;
// A check holds the parent's index and, in its top bit, whether a word ends at the state or
// at a suffix of its path.
constexpr uint32_t kParent = 0x7FFFFFFF;
constexpr uint32_t kEnds = 0x80000000;
constexpr uint32_t kFree = kParent;           // the check of an unused slot
constexpr uint32_t kRootCheck = kParent - 1;  // the root's check: no state's child
constexpr size_t kUnitValues = 65536;
// States are indexed by 32-bit signed bases: a list may hold this many code units at most.
constexpr size_t kMaxUnits = (size_t{1} << 31) - 2 * kUnitValues;
// Free slots a state with several children tries before its children go at the end.
constexpr int kPlacementTries = 64;
// The bit set of first units: about this many bits per word, within these bounds.
constexpr size_t kStartBitsPerWord = 32;
constexpr int kMinStartBitsLog = 12;
constexpr int kMaxStartBitsLog = 25;
// Steps the walks of a search may take per unit of its text before it goes over to the
// failure links.
constexpr size_t kWalkStepsPerUnit = 4;
constexpr size_t kWalkStepsExtra = 256;
// Odd multipliers that hash the first 1, 2, 3 or 4 units of a word or text position.
constexpr uint64_t kStartHash[5] = {0, 0x9E3779B97F4A7C15, 0xC2B2AE3D27D4EB4F, 0x165667B19E3779F9,
                                    0xD6E8FEB86659FD93};

// Up to four units from `p` on, the first in the low bits.
uint64_t packUnits(const char16_t* p, size_t count) {
  uint64_t x = 0;
  for (size_t k = 0; k < count && k < 4; ++k) x |= uint64_t{p[k]} << (16 * k);
  return x;
}

void checkSize(size_t units) {
  if (units > kMaxUnits) throw std::length_error("a word list of more than 2^31 code units");
}

}  // namespace

WordSearch::WordSearch(const std::vector<std::u16string>& words) {
  size_t total = 0;
  for (const std::u16string& w : words) total += w.size() + 1;
  checkSize(total);
  units_.reserve(total);
  starts_.reserve(words.size() + 1);
  for (const std::u16string& w : words) {
    starts_.push_back(static_cast<uint32_t>(units_.size()));
    units_ += w;
    units_ += u',';
  }
  starts_.push_back(static_cast<uint32_t>(units_.size()));
  build();
}

WordSearch WordSearch::ofSplit(std::u16string_view text, char16_t separator) {
  checkSize(text.size() + 1);
  std::u16string units;
  units.reserve(text.size() + 1);
  units.append(text);
  units += separator;
  std::vector<uint32_t> starts;
  starts.reserve(std::count(units.begin(), units.end(), separator) + 1);
  starts.push_back(0);
  for (size_t i = 0; i < units.size(); ++i)
    if (units[i] == separator) starts.push_back(static_cast<uint32_t>(i + 1));
  return WordSearch(std::move(units), std::move(starts));
}

WordSearch::WordSearch(std::u16string units, std::vector<uint32_t> starts)
    : units_(std::move(units)), starts_(std::move(starts)) {
  build();
}

void WordSearch::build() {
  lowest_ = kNone;
  std::vector<uint32_t> nonEmpty;
  for (uint32_t i = 0; i < size(); ++i) {
    if (word(i).empty()) continue;
    if (lowest_ == kNone) lowest_ = i;
    nonEmpty.push_back(i);
  }
  buildLabels(nonEmpty);
  buildStartFilter(nonEmpty);
  buildTrie(std::move(nonEmpty));
}

// Labels: the units the words use, the most frequent first, so that a state's children sit
// close together.
void WordSearch::buildLabels(const std::vector<uint32_t>& nonEmpty) {
  std::vector<uint32_t> count(kUnitValues, 0);
  for (uint32_t i : nonEmpty)
    for (char16_t c : word(i)) ++count[c];
  std::vector<uint32_t> used;
  for (uint32_t c = 0; c < kUnitValues; ++c)
    if (count[c]) used.push_back(c);
  std::sort(used.begin(), used.end(), [&](uint32_t a, uint32_t b) {
    return count[a] != count[b] ? count[a] > count[b] : a < b;
  });
  labelOf_.assign(kUnitValues, 0);
  for (size_t i = 0; i < used.size(); ++i) labelOf_[used[i]] = static_cast<uint32_t>(i + 1);
}

// Each word's first units hashed into one bit set: a position of a text where no word's
// first units hash to a set bit starts no word. A word shorter than four units gives as many
// units as the shortest word has, a longer one four, so that a position takes two probes.
void WordSearch::buildStartFilter(const std::vector<uint32_t>& nonEmpty) {
  int bitsLog = kMinStartBitsLog;
  while (bitsLog < kMaxStartBitsLog && (size_t{1} << bitsLog) < kStartBitsPerWord * nonEmpty.size())
    ++bitsLog;
  startShift_ = 64 - bitsLog;
  startBits_.assign((size_t{1} << bitsLog) / 64, 0);
  size_t shortest = 4;
  bool anyLong = false;
  for (uint32_t i : nonEmpty) {
    shortest = std::min(shortest, word(i).size());
    anyLong = anyLong || word(i).size() >= 4;
  }
  auto probe = [](size_t count) {
    return StartProbe{count == 4 ? ~uint64_t{0} : (uint64_t{1} << (16 * count)) - 1,
                      kStartHash[count], count};
  };
  startProbes_[0] = probe(shortest);
  startProbes_[1] = probe(anyLong ? 4 : shortest);
  for (uint32_t i : nonEmpty) {
    std::u16string_view w = word(i);
    const StartProbe& p = startProbes_[w.size() >= 4 ? 1 : 0];
    uint64_t h = (packUnits(w.data(), p.count) * p.multiplier) >> startShift_;
    startBits_[h / 64] |= uint64_t{1} << (h % 64);
  }
}

// The trie is laid out a depth at a time. Each state being laid out owns a range of `order`,
// the words longer than its depth that start with its path; sorting that range by (next
// unit's label, whether the word goes on past it, index) groups the children, puts each
// child's lowest-indexed ending word first and leaves the words it passes on as one range.
// Laying out breadth first means every state shallower than the children being placed is
// already in the array, which is all their failure links need.
void WordSearch::buildTrie(std::vector<uint32_t> order) {
  auto length = [&](uint32_t i) { return starts_[i + 1] - 1 - starts_[i]; };
  const size_t labelCount = *std::max_element(labelOf_.begin(), labelOf_.end());
  states_.clear();
  states_.reserve(units_.size() + labelCount + 1);  // at most one state per unit, and slack
  states_.push_back({0, kRootCheck, 0});
  first_.reserve(states_.capacity());
  first_.push_back(kNone);

  struct Range {
    uint32_t state, begin, end;
  };
  std::vector<Range> level, next;
  if (!order.empty()) level.push_back({0, 0, static_cast<uint32_t>(order.size())});
  std::vector<uint64_t> keys;
  std::vector<uint32_t> labels, groupBegins;
  uint32_t firstFree = 1;  // no slot before it is free

  for (uint32_t depth = 0; !level.empty(); ++depth) {
    next.clear();
    for (const Range& range : level) {
      keys.clear();
      for (uint32_t k = range.begin; k < range.end; ++k) {
        uint32_t i = order[k];
        uint64_t label = labelOf_[units_[starts_[i] + depth]];
        uint64_t goesOn = length(i) > depth + 1;
        keys.push_back(label << 33 | goesOn << 32 | i);
      }
      if (keys.size() > 1) std::sort(keys.begin(), keys.end());
      labels.clear();
      groupBegins.clear();
      for (size_t k = 0; k < keys.size(); ++k) {
        order[range.begin + k] = static_cast<uint32_t>(keys[k]);
        uint32_t label = static_cast<uint32_t>(keys[k] >> 33);
        if (labels.empty() || labels.back() != label) {
          labels.push_back(label);
          groupBegins.push_back(range.begin + static_cast<uint32_t>(k));
        }
      }
      groupBegins.push_back(range.end);

      // The base: a free slot for the first child that leaves a free slot for every other
      // one. The first free slots are tried, then those near the end of the array, where it
      // is sparse, so that children spread over many labels seldom make it grow by more
      // than they fill. No base is negative.
      const int64_t size = static_cast<int64_t>(states_.size());
      const int64_t spread = labels.back() - labels.front();
      int64_t pos = std::max<int64_t>(firstFree, labels.front()), base = 0;
      for (int tries = 0;; ++pos) {
        if (pos >= size) {
          base = pos - labels.front();
          break;
        }
        if (states_[pos].check != kFree) continue;
        base = pos - labels.front();
        bool fits = std::all_of(labels.begin() + 1, labels.end(), [&](uint32_t label) {
          return base + label >= size || states_[base + label].check == kFree;
        });
        if (fits) break;
        if (++tries == kPlacementTries) pos = std::max(pos, size - spread - 1);
      }
      if (base + labels.back() >= size) {
        states_.resize(base + labels.back() + 1, {0, kFree, 0});
        first_.resize(states_.size(), kNone);
      }
      states_[range.state].base = static_cast<int32_t>(base);

      for (size_t g = 0; g < labels.size(); ++g) {
        const uint32_t label = labels[g];
        const uint32_t child = static_cast<uint32_t>(base + label);
        // The failure link: the longest suffix of the parent's path that has this child.
        uint32_t fail = 0;
        for (uint32_t s = states_[range.state].fail; range.state != 0;) {
          uint32_t to = static_cast<uint32_t>(states_[s].base) + label;
          if (to < states_.size() && (states_[to].check & kParent) == s) {
            fail = to;
            break;
          }
          if (s == 0) break;
          s = states_[s].fail;
        }
        uint32_t first = first_[fail];
        uint32_t k = groupBegins[g];
        if (length(order[k]) == depth + 1) first = std::min(first, order[k]);
        while (k < groupBegins[g + 1] && length(order[k]) == depth + 1) ++k;
        states_[child] = {0, range.state | (first == kNone ? 0 : kEnds), fail};
        first_[child] = first;
        if (k < groupBegins[g + 1]) next.push_back({child, k, groupBegins[g + 1]});
      }
      while (firstFree < states_.size() && states_[firstFree].check != kFree) ++firstFree;
    }
    std::swap(level, next);
  }
  // Room after every base for any label, so that a search needs no bounds check.
  int64_t maxBase = 0;
  for (const State& state : states_) maxBase = std::max<int64_t>(maxBase, state.base);
  states_.resize(std::max<size_t>(states_.size(), maxBase + labelCount + 1), {0, kFree, 0});
  states_.shrink_to_fit();
  first_.resize(states_.size(), kNone);
  first_.shrink_to_fit();
}

inline bool WordSearch::mayStartAt(uint64_t units, size_t available) const {
  const StartProbe& a = startProbes_[0];
  const StartProbe& b = startProbes_[1];
  const uint64_t ha = ((units & a.mask) * a.multiplier) >> startShift_;
  const uint64_t hb = ((units & b.mask) * b.multiplier) >> startShift_;
  const uint64_t* bits = startBits_.data();
  return ((a.count <= available) & (bits[ha / 64] >> (ha % 64))) |
         ((b.count <= available) & (bits[hb / 64] >> (hb % 64)));
}

// From each position that may start a word, the walk down the trie along the text meets
// every word that starts there (and, through each state's lowest index, every word ending
// where the walk is).
std::optional<size_t> WordSearch::firstWordIn(std::u16string_view text) const {
  if (lowest_ == kNone) return std::nullopt;
  const State* states = states_.data();
  const uint32_t* labelOf = labelOf_.data();
  const size_t n = text.size();
  size_t stepsLeft = kWalkStepsPerUnit * n + kWalkStepsExtra;
  uint32_t best = kNone;
  // Walks from position i; false when the search is over (best found, or steps used up).
  auto walk = [&](size_t i) {
    uint32_t s = 0;
    for (size_t j = i; j < n; ++j) {
      const uint32_t to = static_cast<uint32_t>(states[s].base) + labelOf[text[j]];
      if ((states[to].check & kParent) != s) break;
      s = to;
      if (states[s].check & kEnds) {
        best = std::min(best, first_[s]);
        if (best == lowest_) return false;
      }
      if (--stepsLeft == 0) {
        best = scanWithFailureLinks(text);
        return false;
      }
    }
    return true;
  };
  size_t i = 0;
  for (; i + 4 <= n; ++i) {
    uint64_t units;
    if constexpr (std::endian::native == std::endian::little)
      std::memcpy(&units, text.data() + i, sizeof units);
    else
      units = packUnits(text.data() + i, 4);
    if (mayStartAt(units, 4) && !walk(i)) break;
  }
  for (; i < n; ++i)
    if (mayStartAt(packUnits(text.data() + i, n - i), n - i) && !walk(i)) break;
  if (best == kNone) return std::nullopt;
  return best;
}

// One pass over the text: each unit moves to the child of the current state, or of the
// first state along its failure links that has one.
uint32_t WordSearch::scanWithFailureLinks(std::u16string_view text) const {
  const State* states = states_.data();
  uint32_t best = kNone;
  uint32_t s = 0;
  for (char16_t c : text) {
    const uint32_t label = labelOf_[c];
    for (uint32_t t = s;; t = states[t].fail) {
      const uint32_t to = static_cast<uint32_t>(states[t].base) + label;
      if ((states[to].check & kParent) == t) {
        s = to;
        break;
      }
      if (t == 0) {
        s = 0;
        break;
      }
    }
    if (states[s].check & kEnds) {
      best = std::min(best, first_[s]);
      if (best == lowest_) break;
    }
  }
  return best;
}

size_t WordSearch::searchBytes() const {
  return states_.capacity() * sizeof(State) + first_.capacity() * sizeof(uint32_t) +
         labelOf_.capacity() * sizeof(uint32_t) + startBits_.capacity() * sizeof(uint64_t);
}

}  // namespace adv
