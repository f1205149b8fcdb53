/*
 * Publishes the four corner coordinates to the type registry, each paired with the finite-number
 * check, and has no per-frame code.
 */
#include "world/mesh_values.h"

#include "platform/reflect/field_checks.h"
#include "platform/reflect/type_registry.h"

namespace adv {

void MeshValues::reflect(TypeBuilder<MeshValues>& type) {
  type.summary("Where a bent image (testmesh) on the object puts the corners of its right edge.")
      .field("p2x", &MeshValues::p2x, checks::finite)
      .field("p2y", &MeshValues::p2y, checks::finite)
      .field("p3x", &MeshValues::p3x, checks::finite)
      .field("p3y", &MeshValues::p3y, checks::finite);
}

}  // namespace adv
