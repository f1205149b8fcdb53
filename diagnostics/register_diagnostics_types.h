#pragma once
namespace adv {
class TypeRegistry;
// Registers the debug overlays and test hooks.
void registerDiagnosticsTypes(TypeRegistry& registry);
}  // namespace adv
