#pragma once
namespace adv {
class TypeRegistry;
// Registers the "debugLines" part of state dumps.
void registerDebugTypes(TypeRegistry& registry);
}  // namespace adv
