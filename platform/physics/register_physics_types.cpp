/*
 * Adds the box, sphere and mesh collider components to the given type registry, with one add call
 * for each type.
 */
#include "platform/physics/register_physics_types.h"

#include "platform/physics/box_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/sphere_collider.h"
#include "platform/reflect/type_registry.h"

namespace adv {

void registerPhysicsTypes(TypeRegistry& registry) {
  registry.add<BoxCollider>();
  registry.add<SphereCollider>();
  registry.add<MeshCollider>();
}

}  // namespace adv
