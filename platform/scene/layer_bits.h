#pragma once
// Sets of object layers as 32 bits: bit n stands for layer n (0 to 31).
#include <cstdint>

namespace adv {

inline constexpr uint32_t kAllLayers = ~0u;

constexpr bool layerInMask(int layer, uint32_t mask) {
  return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0;
}

}  // namespace adv
