#pragma once
namespace adv {
class TypeRegistry;
// Registers the player text input components.
void registerTextInputTypes(TypeRegistry& registry);
}  // namespace adv
