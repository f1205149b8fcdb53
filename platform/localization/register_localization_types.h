#pragma once
namespace adv {
class TypeRegistry;
// Registers the Localize component and the scene section "localization".
void registerLocalizationTypes(TypeRegistry& registry);
}  // namespace adv
