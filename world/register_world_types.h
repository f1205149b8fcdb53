#pragma once
namespace adv {
class TypeRegistry;
// Registers every type of the world subsystem.
void registerWorldTypes(TypeRegistry& registry);
// Click-to-walk, the walk animation and the followers.
void registerWorldNavigationTypes(TypeRegistry& registry);
// Depth sorting, hover hints and world probes.
void registerWorldDepthTypes(TypeRegistry& registry);
}  // namespace adv
