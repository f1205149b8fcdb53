#pragma once
namespace adv {
class TypeRegistry;
// Registers the settings and device components (first language, display and input, cursors,
// screen capture) and the audio and language actions.
void registerSettingsTypes(TypeRegistry& registry);
}  // namespace adv
