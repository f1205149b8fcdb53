/*
 * Adds the mini-game components to the caller's registry, which keeps the list of them in one
 * place. Each type's header is included because add() is a template on it.
 */
#include "minigames/register_minigame_types.h"

#include "minigames/clean_painter.h"
#include "minigames/main_camera_binders.h"
#include "minigames/thickness_slider.h"
#include "minigames/toggle_tool.h"
#include "minigames/scratch_card.h"
#include "platform/reflect/type_registry.h"

namespace adv {

void registerMinigameTypes(TypeRegistry& registry) {
  registry.add<CleanPainter>();
  registry.add<ThicknessSlider>();
  registry.add<ToggleTool>();
  registry.add<SetMainCameraToPainter>();
  registry.add<SetMainCameraToCanvas>();
  registry.add<ScratchCard>();
}

}  // namespace adv
