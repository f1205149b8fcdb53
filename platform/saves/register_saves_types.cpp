/*
 * Adds the slot view and the save, load and continue component to the caller's type registry.
 */
#include "platform/saves/register_saves_types.h"

#include "platform/reflect/type_registry.h"
#include "platform/saves/internal/game_saver.h"
#include "platform/saves/internal/save_slot_view.h"

namespace adv {

void registerSavesTypes(TypeRegistry& registry) {
  registry.add<GameSaver>();
  registry.add<SaveSlotView>();
}

}  // namespace adv
