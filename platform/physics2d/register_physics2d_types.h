#pragma once
namespace adv {
class TypeRegistry;
// Registers the two-dimensional bodies and colliders.
void registerPhysics2dTypes(TypeRegistry& registry);
}  // namespace adv
