#pragma once
namespace adv {
class TypeRegistry;
// Registers the state-machine bridge: pointer proxies, animation bridges and the custom
// actions.
void registerBridgeTypes(TypeRegistry& registry);
void registerBridgeComponentTypes(TypeRegistry& registry);
void registerBridgeActionTypes(TypeRegistry& registry);
}  // namespace adv
