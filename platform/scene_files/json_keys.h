#pragma once
// The one check of the keys of a JSON object content wrote: each must be one the reader
// takes, and the first that is not fails with the message every such check gives,
// unknown key "colr" (did you mean color? keys: enabled, color).
#include <functional>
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

// The same check for a reader that looks its keys up itself, such as a type's fields, which
// a scene load meets once per component: `takes` answers for each key, and the names the
// message lists are made only when a key is refused (`check.known` is not read).
Result<void> checkKeys(const nlohmann::json& object, const KeyCheck& check,
                       const std::function<bool(std::string_view)>& takes,
                       const std::function<std::vector<std::string>()>& names);

}  // namespace adv
