#pragma once
// Delta debugging of a list of steps: removes runs of steps, then single steps, while what
// was found still shows, so that what is left shows it with no step that it can do without.
#include <cstddef>
#include <functional>
#include <vector>

namespace adv {

// `shows` is asked about a list of indices (into the original list, in order) and tells
// whether the run of those steps alone still shows the finding; the full list is taken to
// show it. Returns the indices kept. Runs of a half, a quarter... of the list are tried
// first, then each single step; at most `maxTries` runs are asked for.
std::vector<size_t> shortenSteps(size_t count,
                                 const std::function<bool(const std::vector<size_t>&)>& shows,
                                 size_t maxTries = 400);

}  // namespace adv
