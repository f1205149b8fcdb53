#pragma once
namespace adv {
class TypeRegistry;
// Registers the settings and device components (cursors, screen capture).
void registerSettingsTypes(TypeRegistry& registry);
}  // namespace adv
