#pragma once
// Layer masks of physics queries: bit n stands for layer n (0 to 31).
#include <cstdint>

namespace adv {

inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr uint32_t kAllLayers = ~0u;
// What a ray cast hits when no mask is given: every layer but "Ignore Raycast".
inline constexpr uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);

constexpr bool layerInMask(int layer, uint32_t mask) {
  return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0;
}

}  // namespace adv
