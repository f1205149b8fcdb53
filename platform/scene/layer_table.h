#pragma once
// The names a scene gives to its 32 object layers and its ordered sorting layers (for the
// sprite renderers). Filled by the scene loader from the file's "layers" and "sortingLayers";
// reach it with scene.service<LayerTable>().
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/result.h"
#include "platform/scene/scene.h"

namespace adv {

class LayerTable : public SceneService {
 public:
  static constexpr int kLayerCount = 32;

  explicit LayerTable(Scene&);

  // The layer with that name, or -1. "Default" is 0 and "Ignore Raycast" 2 unless the
  // scene gives those names or numbers to other layers.
  int layer(std::string_view name) const;
  // The name of a layer, "" when it has none (or the index is out of range).
  const std::string& layerName(int index) const;
  // Names layers: each name once, each number 0 to 31 at most once. A built-in name or
  // number that the scene reuses gives way. On an error nothing changes.
  Result<void> setLayers(const std::vector<std::pair<std::string, int>>& named);

  // Sorting layers in drawing order, back to front; ["Default"] until a scene sets them.
  const std::vector<std::string>& sortingLayers() const { return sorting_; }
  // The drawing order of a sorting layer (its place in the list), or -1 when there is none
  // by that name.
  int sortingLayerOrder(std::string_view name) const;
  // Replaces the sorting layers: non-empty names, each once. On an error nothing changes.
  Result<void> setSortingLayers(std::vector<std::string> names);

 private:
  std::array<std::string, kLayerCount> names_;
  std::vector<std::string> sorting_{"Default"};
};

}  // namespace adv
