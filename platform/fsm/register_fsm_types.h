#pragma once
namespace adv {
class TypeRegistry;
// Registers the state-machine runtime's types: the Fsm component, the "globals" scene
// section and the standard action library.
void registerFsmTypes(TypeRegistry& registry);
}  // namespace adv
