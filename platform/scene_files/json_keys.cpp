#include "platform/scene_files/json_keys.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/core/nearest_name.h"
#include "platform/scene_files/json_positions.h"

namespace adv {

Result<void> checkKeys(const nlohmann::json& object, const KeyCheck& check) {
  if (!object.is_object()) return {};
  for (auto& [key, value] : object.items()) {
    if (key == check.besides && !key.empty()) continue;
    if (std::find(check.known.begin(), check.known.end(), key) != check.known.end()) continue;
    return fail((check.marked ? markJsonKey(value) : std::string()) +
                unknownName(check.noun, key, check.known));
  }
  return {};
}

}  // namespace adv
