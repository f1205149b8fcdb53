#pragma once
namespace adv {
class TypeRegistry;
// Registers every type of the world subsystem: click-to-walk, the walk animation, the
// followers, depth sorting, hover hints and world probes.
void registerWorldTypes(TypeRegistry& registry);
}  // namespace adv
