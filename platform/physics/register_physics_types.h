#pragma once
namespace adv {
class TypeRegistry;
// Registers the collider components.
void registerPhysicsTypes(TypeRegistry& registry);
}  // namespace adv
