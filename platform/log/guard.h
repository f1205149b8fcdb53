#pragma once
// Runs a callback that content or a component supplies, so that its failure is logged in
// one wording and goes no further: "WHAT failed: why", or "WHAT failed with an unknown
// error" for an exception that is no std::exception.
#include <string>
#include <string_view>
#include <utility>

#include "platform/log/log.h"

namespace adv {

// The failure of the exception being handled, worded as above (only inside a catch block).
std::string failureText(std::string_view what);

// Runs `callback`; an exception it throws ends there, and `report` gets the failure text of
// describe(), which is called only then. Returns false when the callback threw.
template <class Callback, class Describe, class Report>
bool guardCallback(Callback&& callback, Describe&& describe, Report&& report) {
  try {
    std::forward<Callback>(callback)();
    return true;
  } catch (...) {
    report(failureText(describe()));
    return false;
  }
}

// The same, with the failure logged as an engine error.
template <class Callback, class Describe>
bool guardCallback(Callback&& callback, Describe&& describe) {
  return guardCallback(std::forward<Callback>(callback), std::forward<Describe>(describe),
                       [](const std::string& line) { engineLog().error(line); });
}

}  // namespace adv
