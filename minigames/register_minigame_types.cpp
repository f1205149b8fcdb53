#include "minigames/register_minigame_types.h"

#include "minigames/ui_eraser_texture.h"
#include "platform/reflect/type_registry.h"

namespace adv {

void registerMinigameTypes(TypeRegistry& registry) {
  registry.add<UIEraserTexture>();
}

}  // namespace adv
