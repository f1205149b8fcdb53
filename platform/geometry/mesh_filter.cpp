/*
 * Describes the mesh field for reflection and passes Mesh::problem() along as the check on its
 * value.
 */
#include "platform/geometry/mesh_filter.h"

#include "platform/reflect/type_registry.h"

namespace adv {

void MeshFilter::reflect(TypeBuilder<MeshFilter>& type) {
  type.summary("The mesh its object draws, in the object's local space.")
      .field("mesh", &MeshFilter::mesh, [](const Mesh& m) { return m.problem(); });
}

}  // namespace adv
