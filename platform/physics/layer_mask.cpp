#include "platform/physics/layer_mask.h"

#include <bit>

namespace adv {

std::string describeLayerMask(uint32_t bits) {
  if (bits == kAllLayers) return "everything";
  if (bits == 0) return "nothing";
  // Name the fewer of the layers in and out of the mask.
  const bool most = std::popcount(bits) > 16;
  std::string layers;
  for (int layer = 0; layer < 32; ++layer)
    if (layerInMask(layer, bits) != most)
      layers += (layers.empty() ? "" : ", ") + std::to_string(layer) +
                (layer == kIgnoreRaycastLayer ? " (Ignore Raycast)" : "");
  return most ? "every layer but " + layers : "layers " + layers;
}

}  // namespace adv
