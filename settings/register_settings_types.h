#pragma once
namespace adv {
class TypeRegistry;
// Registers the settings and device components (first language, display and input) and the
// audio and language actions.
void registerSettingsTypes(TypeRegistry& registry);
}  // namespace adv
