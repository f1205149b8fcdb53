/*
 * Adds the rigid body component and the box and circle colliders to the type registry it is given.
 */
#include "platform/physics2d/register_physics2d_types.h"

#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/reflect/type_registry.h"

namespace adv {

void registerPhysics2dTypes(TypeRegistry& registry) {
  registry.add<Rigidbody2D>();
  registry.add<BoxCollider2D>();
  registry.add<CircleCollider2D>();
}

}  // namespace adv
