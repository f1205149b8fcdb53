/*
 * Resolves a renderer's layer name to its place in the scene's LayerTable, looked up afresh on
 * each call, and declares the shared fields.
 */
#include "platform/sprites/renderer.h"

#include "platform/graphics/graphics_fields.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/layer_table.h"
#include "platform/scene/scene.h"

namespace adv {

std::optional<int> Renderer::sortingLayerIndex() const {
  int order = scene().service<LayerTable>().sortingLayerOrder(sortingLayerName_);
  if (order < 0) return std::nullopt;
  return order;
}

// The layer name goes through its setter so that reflected writes also count in layerNameEdits.
void Renderer::reflect(TypeBuilder<Renderer>& type) {
  type.property("sortingLayerName", &Renderer::sortingLayerName, &Renderer::setSortingLayerName)
      .role(FieldRole::SortingLayer)
      .field("sortingOrder", &Renderer::sortingOrder)
      .field("material", &Renderer::material);
}

}  // namespace adv
