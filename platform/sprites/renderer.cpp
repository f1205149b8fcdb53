#include "platform/sprites/renderer.h"

#include "platform/scene/layer_table.h"
#include "platform/scene/scene.h"

namespace adv {

std::optional<int> Renderer::sortingLayerIndex() const {
  int order = scene().service<LayerTable>().sortingLayerOrder(sortingLayerName);
  if (order < 0) return std::nullopt;
  return order;
}

}  // namespace adv
