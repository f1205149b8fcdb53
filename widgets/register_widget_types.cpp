/*
 * Hands fourteen types to the registry passed in, one add call for each, and keeps no state of its
 * own. Including a widget's header is not enough to register it: a new widget class needs its own
 * add call here.
 */
#include "widgets/register_widget_types.h"

#include "platform/reflect/type_registry.h"
#include "widgets/pointer_feedback.h"
#include "widgets/actions/audio_fade.h"
#include "widgets/actions/ui_graphic_set_color_plus.h"
#include "widgets/layout_adjusters.h"
#include "widgets/scroll_watcher.h"
#include "widgets/type_writer.h"

namespace adv {

void registerWidgetTypes(TypeRegistry& registry) {
  registry.add<TypeWriter>();
  registry.add<UiMouseOverScale>();
  registry.add<UiMouseSound>();
  registry.add<UiMouseSoundPlus>();
  registry.add<MouseOverPlaySound>();
  registry.add<ToggleIsOnScale>();
  registry.add<UiGraphicSetColorPlus>();
  registry.add<AudioFade>();
  registry.add<ScrollWatcher>();
  registry.add<ScrollViewTouch>();
  registry.add<TextPerfectWidth>();
  registry.add<TextNoBold>();
  registry.add<RefreshUI>();
  registry.add<ImagePlus>();
}

}  // namespace adv
