#pragma once
namespace adv {
class TypeRegistry;
// Registers every type content can name: the engine's and each gameplay subsystem's.
void registerAllTypes(TypeRegistry& registry);
// A registry of every type content can name, made on first use and kept for the process.
const TypeRegistry& contentTypes();
}  // namespace adv
