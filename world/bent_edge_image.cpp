/*
 * Bends an image by overwriting two corners of its finished mesh with points read from a sibling
 * component.
 */
#include "world/bent_edge_image.h"

#include <cmath>

#include "platform/reflect/type_registry.h"
#include "world/mesh_values.h"

namespace adv {

void BentEdgeImage::reflect(TypeBuilder<BentEdgeImage>& type) {
  type.summary("An image whose right edge's corners go where the object's MeshValues say.")
      .base<Image>()
      .needs<MeshValues>();
}

void BentEdgeImage::onCreate() {
  Image::onCreate();
  mv_ = getComponent<MeshValues>();
}

void BentEdgeImage::modifyMesh(UiMesh& mesh) {
  const MeshValues* mv = mv_.get();
  // Vertex 3 is written below, so a mesh with fewer than four vertices is left alone.
  if (!mv || mesh.vertices.size() < 4) return;
  // All four numbers are checked before the first write, so the edge never ends up half moved.
  for (float v : {mv->p2x, mv->p2y, mv->p3x, mv->p3y})
    if (!std::isfinite(v)) return;
  mesh.vertices[2].position = {mv->p2x, mv->p2y};
  mesh.vertices[3].position = {mv->p3x, mv->p3y};
}

}  // namespace adv
