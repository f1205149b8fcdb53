#pragma once
// Runs the `adventure` command in the test's process and keeps what it printed.
#include <sstream>
#include <string>
#include <vector>

#include "apps/adventure.h"

namespace adv::testing {

struct Outcome {
  int code;
  std::string out, err;
};

inline Outcome adventure(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  int code = adventureMain(args, out, err);
  return {code, out.str(), err.str()};
}

}  // namespace adv::testing
