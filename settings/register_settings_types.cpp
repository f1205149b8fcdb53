/*
 * Adds the settings types to the registry in one call, components such as LockFrame beside state
 * machine actions such as GetAudioVolume. The list is written by hand: a new type needs its header
 * included above and its own add line.
 */
#include "settings/register_settings_types.h"

#include "platform/reflect/type_registry.h"
#include "settings/actions/audio_play_actions.h"
#include "settings/actions/language_actions.h"
#include "settings/actions/volume_actions.h"
#include "settings/apply_language.h"
#include "settings/capture_frame.h"
#include "settings/kept_picture.h"
#include "settings/lock_frame.h"
#include "settings/lock_frame_rate.h"
#include "settings/scale_by_screen_ratio.h"
#include "settings/set_cursor.h"
#include "settings/single_touch.h"
#include "settings/switch_windowed.h"
#include "settings/switch_cursor.h"
#include "settings/test_texture_render.h"

namespace adv {

void registerSettingsTypes(TypeRegistry& registry) {
  registry.add<ApplyLanguage>();
  // This and LockFrameRate both write the same target frame rate, one in onCreate and the other in
  // onStart, so a change of rate concerns both.
  registry.add<LockFrame>();
  registry.add<LockFrameRate>();
  registry.add<SingleTouch>();
  registry.add<SwitchWindowed>();
  registry.add<ScaleBaseonAspect>();
  registry.add<AudioPlayDone>();
  registry.add<AudioPlayNOReset>();
  registry.add<GetAudioVolume>();
  registry.add<GetGameVolume>();
  registry.add<LocApplyLanguage>();
  registry.add<LocGetTermText>();
  registry.add<LocGetTermAudioClip>();
  registry.add<SetCursor>();
  registry.add<SwitchCursor>();
  registry.add<CaptureFrame>();
  registry.add<KeptPicture>();
  registry.add<TestTextureRender>();
}

}  // namespace adv
