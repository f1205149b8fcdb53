/*
 * Adds the game's components and its pause and quit actions to the caller's registry. add() is a
 * template on the type, so each type listed needs its header included here.
 */
#include "game/register_game_types.h"

#include "game/actions/quit_game.h"
#include "game/actions/pause_game.h"
#include "game/global_switch.h"
#include "game/hover_label.h"
#include "game/inventory_item.h"
#include "game/item_target.h"
#include "game/key_binding.h"
#include "game/spawn_point.h"
#include "platform/reflect/type_registry.h"

namespace adv {

void registerGameTypes(TypeRegistry& registry) {
  registry.add<GlobalSwitch>();
  registry.add<SpawnPoint>();
  registry.add<ItemTarget>();
  registry.add<InventoryItem>();
  registry.add<KeyBinding>();
  registry.add<HoverName>();
  registry.add<HoverLabel>();
  registry.add<PauseGame>();
  registry.add<QuitGame>();
}

}  // namespace adv
