/*
 * Gathers the type registrations of the engine and the gameplay subsystems into one registry.
 * registerAllTypes fills a registry the caller owns, while contentTypes uses it to build a shared
 * read-only one.
 */
#include "apps/gameplay_types.h"

#include "analysis/register_analysis_types.h"
#include "bridge/register_bridge_types.h"
#include "diagnostics/register_diagnostics_types.h"
#include "game/register_game_types.h"
#include "minigames/register_minigame_types.h"
#include "platform/reflect/type_registry.h"
#include "platform/register_types.h"
#include "publisher_services/register_publisher_types.h"
#include "settings_panel/register_settings_types.h"
#include "textinput/register_textinput_types.h"
#include "widgets/register_widget_types.h"
#include "world/register_world_types.h"

namespace adv {

void registerAllTypes(TypeRegistry& registry) {
  registerPlatformTypes(registry);
  registerBridgeTypes(registry);
  registerWidgetTypes(registry);
  registerWorldTypes(registry);
  registerMinigameTypes(registry);
  registerSettingsTypes(registry);
  registerTextInputTypes(registry);
  registerPublisherTypes(registry);
  registerDiagnosticsTypes(registry);
  registerGameTypes(registry);
  registerAnalysisTypes(registry);
}

const TypeRegistry& contentTypes() {
  // The language runs this initializer once, even when several threads make the first call. Later
  // calls return the same object, so references to it stay valid until the process shuts down.
  static const TypeRegistry registry = [] {
    TypeRegistry r;
    registerAllTypes(r);
    return r;
  }();
  return registry;
}

}  // namespace adv
