/*
 * Maps layer names to numbers for one scene, in a fixed array for object layers and an ordered
 * list for sorting layers. Both setters check the whole input before they assign to the members,
 * so a failed call leaves the table as it was. Lookups are linear scans that give -1 for an
 * unknown name.
 */
#include "platform/scene/layer_table.h"

#include <algorithm>

namespace adv {

LayerTable::LayerTable(Scene&) {
  names_[0] = "Default";
  names_[2] = "Ignore Raycast";
}

int LayerTable::layer(std::string_view name) const {
  // Unnamed layers hold empty strings, so without this check an empty name would match the first
  // of them.
  if (name.empty()) return -1;
  for (int i = 0; i < kLayerCount; ++i)
    if (names_[static_cast<size_t>(i)] == name) return i;
  return -1;
}

const std::string& LayerTable::layerName(int index) const {
  static const std::string none;
  return index >= 0 && index < kLayerCount ? names_[static_cast<size_t>(index)] : none;
}

Result<void> LayerTable::setLayers(const std::vector<std::pair<std::string, int>>& named) {
  std::array<std::string, kLayerCount> next = names_;
  std::array<bool, kLayerCount> given{};
  for (auto& [name, index] : named) {
    if (name.empty()) return fail("a layer name may not be empty");
    if (index < 0 || index >= kLayerCount)
      return fail("layer \"" + name + "\": " + std::to_string(index) +
                  " is out of range (0 to 31)");
    auto i = static_cast<size_t>(index);
    if (given[i])
      return fail("layer " + std::to_string(index) + " is named both \"" + next[i] + "\" and \"" +
                  name + "\"");
    for (size_t k = 0; k < next.size(); ++k)
      if (next[k] == name) {
        // With {"Default", 5}, slot 0 still holds the name but is not marked as given, so it is
        // cleared and slot 5 takes it. A marked slot means this same call already used the name.
        if (given[k]) return fail("layer \"" + name + "\" is named twice");
        next[k].clear();  // a built-in name moves to the number the scene gives it
      }
    next[i] = name;
    given[i] = true;
  }
  names_ = std::move(next);
  return {};
}

int LayerTable::sortingLayerOrder(std::string_view name) const {
  auto it = std::find(sorting_.begin(), sorting_.end(), name);
  return it == sorting_.end() ? -1 : static_cast<int>(it - sorting_.begin());
}

Result<void> LayerTable::setSortingLayers(std::vector<std::string> names) {
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i].empty()) return fail("a sorting layer name may not be empty");
    for (size_t k = 0; k < i; ++k)
      if (names[k] == names[i]) return fail("sorting layer \"" + names[i] + "\" is listed twice");
  }
  sorting_ = std::move(names);
  return {};
}

}  // namespace adv
