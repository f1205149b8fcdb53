#pragma once
// The one check of the keys of a JSON object content wrote: each must be one the reader
// takes, and the first that is not fails with the message every such check gives,
// unknown key "colr" (did you mean color? keys: enabled, color).
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/result.h"

namespace adv {

struct KeyCheck {
  std::vector<std::string> known;  // the keys taken, in the order the hint lists them
  std::string_view noun = "key";   // what the message calls one: "field", "parameter"
  std::string_view besides = {};   // one more key taken but not listed ("type" of a component)
  bool marked = false;  // the error marks the key's place (a scene file the loader reads)
};

// Passes an object whose keys are all known, and anything that is not an object.
Result<void> checkKeys(const nlohmann::json& object, const KeyCheck& check);

}  // namespace adv
