#include "platform/sprites/renderer.h"

#include "platform/reflect/type_registry.h"
#include "platform/scene/layer_table.h"
#include "platform/scene/scene.h"

namespace adv {

std::optional<int> Renderer::sortingLayerIndex() const {
  int order = scene().service<LayerTable>().sortingLayerOrder(sortingLayerName);
  if (order < 0) return std::nullopt;
  return order;
}

void Renderer::reflect(TypeBuilder<Renderer>& type) {
  type.field("sortingLayerName", &Renderer::sortingLayerName)
      .field("sortingOrder", &Renderer::sortingOrder);
}

}  // namespace adv
