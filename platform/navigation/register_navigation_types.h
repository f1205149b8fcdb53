#pragma once
namespace adv {
class TypeRegistry;
// Registers the navigation agent and the scene file's "navigation" section.
void registerNavigationTypes(TypeRegistry& registry);
}  // namespace adv
