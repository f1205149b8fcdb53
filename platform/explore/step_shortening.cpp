#include "platform/explore/step_shortening.h"

#include <algorithm>

namespace adv {

std::vector<size_t> shortenSteps(size_t count,
                                 const std::function<bool(const std::vector<size_t>&)>& shows,
                                 size_t maxTries) {
  std::vector<size_t> kept(count);
  for (size_t i = 0; i < count; ++i) kept[i] = i;
  size_t tries = 0;
  size_t parts = 2;
  // Split what is kept into `parts` runs and try without each; a run that can go goes, and
  // the split is tried again a little coarser. When no run can go, the runs are halved,
  // down to single steps.
  while (!kept.empty() && tries < maxTries) {
    parts = std::min(parts, kept.size());
    bool removed = false;
    for (size_t part = 0; part < parts && tries < maxTries; ++part) {
      size_t begin = kept.size() * part / parts, end = kept.size() * (part + 1) / parts;
      std::vector<size_t> without(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(begin));
      without.insert(without.end(), kept.begin() + static_cast<std::ptrdiff_t>(end), kept.end());
      ++tries;
      if (shows(without)) {
        kept = std::move(without);
        parts = std::max<size_t>(parts - 1, 2);
        removed = true;
        break;
      }
    }
    if (removed) continue;
    if (parts >= kept.size()) break;
    parts = std::min(parts * 2, kept.size());
  }
  return kept;
}

}  // namespace adv
