#pragma once
namespace adv {
class TypeRegistry;
// Registers the engine's own component and action types.
void registerPlatformTypes(TypeRegistry& registry);
}  // namespace adv
