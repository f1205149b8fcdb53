/*
 * Walks an object's members and stops at the first key the reader refuses. The form with a fixed
 * list of keys wraps that list in two callbacks and uses the general form.
 */
#include "platform/scene_files/json_keys.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/core/nearest_name.h"
#include "platform/scene_files/json_positions.h"

namespace adv {

Result<void> checkKeys(const nlohmann::json& object, const KeyCheck& check,
                       const std::function<bool(std::string_view)>& takes,
                       const std::function<std::vector<std::string>()>& names) {
  if (!object.is_object()) return {};
  for (auto& [key, value] : object.items()) {
    // `besides` is empty by default; without the second test a member with the key "" would be
    // skipped unchecked.
    if (key == check.besides && !key.empty()) continue;
    if (takes(key)) continue;
    return fail((check.marked ? markJsonKey(value) : std::string()) +
                unknownName(check.noun, key, names()));
  }
  return {};
}

Result<void> checkKeys(const nlohmann::json& object, const KeyCheck& check) {
  return checkKeys(
      object, check,
      [&](std::string_view key) {
        return std::find(check.known.begin(), check.known.end(), key) != check.known.end();
      },
      [&] { return check.known; });
}

}  // namespace adv
