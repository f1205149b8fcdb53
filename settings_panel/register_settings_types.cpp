/*
 * Adds the settings components and actions to the type registry in a single call. add<T>() is
 * given the class itself, so a new type needs both its header included here and a line in the
 * function.
 */
#include "settings_panel/register_settings_types.h"

#include "platform/reflect/type_registry.h"
#include "settings_panel/actions/audio_play_actions.h"
#include "settings_panel/actions/language_actions.h"
#include "settings_panel/actions/volume_actions.h"
#include "settings_panel/apply_language.h"
#include "settings_panel/capture_frame.h"
#include "settings_panel/kept_picture.h"
#include "settings_panel/lock_frame.h"
#include "settings_panel/lock_frame_rate.h"
#include "settings_panel/scale_by_screen_ratio.h"
#include "settings_panel/set_cursor.h"
#include "settings_panel/single_touch.h"
#include "settings_panel/switch_windowed.h"
#include "settings_panel/switch_cursor.h"
#include "settings_panel/transparent_texture.h"

namespace adv {

void registerSettingsTypes(TypeRegistry& registry) {
  registry.add<ApplyLanguage>();
  registry.add<LockFrame>();
  registry.add<LockFrameRate>();
  registry.add<SingleTouch>();
  registry.add<SwitchWindowed>();
  // Declared in scale_by_screen_ratio.h, where its macro carries the string "ScaleBaseonAspect"
  // instead of the class's own spelling.
  registry.add<ScaleBasedOnAspect>();
  // The base is added before AudioPlayNoReset, whose reflect() refers to it through
  // base<AudioPlayDone>().
  registry.add<AudioPlayDone>();
  registry.add<AudioPlayNoReset>();
  // Both volume readers name RepeatingAction as their base in reflect(); this function does not
  // add that type itself.
  registry.add<GetAudioVolume>();
  registry.add<GetGameVolume>();
  registry.add<LocApplyLanguage>();
  registry.add<LocGetTermText>();
  registry.add<LocGetTermAudioClip>();
  registry.add<SetCursor>();
  registry.add<SwitchCursor>();
  registry.add<CaptureFrame>();
  registry.add<KeptPicture>();
  registry.add<TransparentTexture>();
}

}  // namespace adv
