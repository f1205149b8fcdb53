#pragma once
namespace adv {
class TypeRegistry;
// Registers the Animator component.
void registerAnimatorTypes(TypeRegistry& registry);
}  // namespace adv
