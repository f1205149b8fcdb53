/*
 * Finds the known name closest to a mistyped one and words the message about it. unknownName
 * builds on nameHint, which asks nearestName, which measures candidates with editDistance.
 * Distances ignore letter case, but only an exact match counts as known.
 */
#include "platform/core/nearest_name.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/core/wording.h"

namespace adv {
namespace {

char folded(char c) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

}  // namespace

size_t editDistance(std::string_view a, std::string_view b) {
  // Three rows of the optimal-string-alignment table: a swap looks two rows back.
  const size_t n = b.size();
  std::vector<size_t> before(n + 1), previous(n + 1), current(n + 1);
  for (size_t j = 0; j <= n; ++j) previous[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    current[0] = i;
    for (size_t j = 1; j <= n; ++j) {
      size_t cost = folded(a[i - 1]) == folded(b[j - 1]) ? 0 : 1;
      current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + cost});
      // A swap of neighbours costs 1, where two replacements would cost 2: "ab" to "ba".
      if (i > 1 && j > 1 && folded(a[i - 1]) == folded(b[j - 2]) &&
          folded(a[i - 2]) == folded(b[j - 1]))
        current[j] = std::min(current[j], before[j - 2] + 1);
    }
    // After both swaps previous holds the row just filled, and current holds the oldest row, to be
    // overwritten.
    std::swap(before, previous);
    std::swap(previous, current);
  }
  return previous[n];
}

std::optional<std::string> nearestName(std::string_view name, std::span<const std::string> known) {
  const size_t allowed = std::max<size_t>(1, name.size() / 3);
  std::optional<std::string> best;
  size_t bestDistance = 0;
  for (const std::string& k : known) {
    // "Color" against "color" is not equal yet has distance 0, so it is still suggested.
    if (k == name) return std::nullopt;
    size_t d = editDistance(name, k);
    // "colr" allows max(1, 4 / 3) = 1 edit, so "color" fits. The second test stops a one-letter
    // name from matching any other letter, and an empty name from matching at all.
    if (d > allowed || d >= name.size()) continue;
    if (!best || d < bestDistance) {
      best = k;
      bestDistance = d;
    }
  }
  return best;
}

std::string nameHint(std::string_view name, std::span<const std::string> known,
                     std::string_view listLabel) {
  std::string note;
  if (auto near = nearestName(name, known)) note = "did you mean " + *near + "?";
  if (!listLabel.empty()) {
    std::string list;
    for (auto& k : known) list += (list.empty() ? "" : ", ") + k;
    note +=
        (note.empty() ? "" : " ") + std::string(listLabel) + ": " + (list.empty() ? "none" : list);
  }
  return note.empty() ? note : " (" + note + ")";
}

std::string unknownName(std::string_view noun, std::string_view name,
                        std::span<const std::string> known) {
  return "unknown " + std::string(noun) + " " + inQuotes(name) +
         nameHint(name, known, std::string(noun) + "s");
}

}  // namespace adv
