#pragma once
namespace adv {
class TypeRegistry;
// Registers every type content can name: the engine's and each gameplay subsystem's.
void registerAllTypes(TypeRegistry& registry);
}  // namespace adv
