#pragma once
namespace adv {
class TypeRegistry;
// Registers the state-machine bridge: pointer proxies, animation bridges and the custom
// actions.
void registerBridgeTypes(TypeRegistry& registry);
}  // namespace adv
