#include "settings/register_settings_types.h"

#include "platform/fsm/action_builder.h"
#include "platform/reflect/type_registry.h"
#include "settings/actions/audio_play_actions.h"
#include "settings/actions/language_actions.h"
#include "settings/actions/volume_actions.h"
#include "settings/apply_language.h"
#include "settings/lock_frame.h"
#include "settings/lock_frame_rate.h"
#include "settings/scale_baseon_aspect.h"
#include "settings/single_touch.h"

namespace adv {
namespace {

template <class T>
void defineAudioPlay(TypeRegistry& registry, std::string summary) {
  defineAction<T>(registry)
      .summary(std::move(summary))
      .param("sceneObject", &T::sceneObject)
      .param("volume", &T::volume)
      .param("oneShotClip", &T::oneShotClip);
}

}  // namespace

void registerSettingsTypes(TypeRegistry& registry) {
  registry.component<ApplyLanguage>()
      .summary("On the first start, gives the localisation its language and logs the device's.")
      .field("defaultLanguage", &ApplyLanguage::defaultLanguage)
      .field("autoChange", &ApplyLanguage::autoChange)
      .field("hasJapanese", &ApplyLanguage::hasJapanese)
      .field("hasRussian", &ApplyLanguage::hasRussian);
  registry.component<LockFrame>().summary("Sets the target frame rate to 60 when created.");
  registry.component<LockFrameRate>().summary(
      "Turns input-method composition on and sets the target frame rate to 60.");
  registry.component<SingleTouch>().summary("Turns multi-touch off.");
  registry.component<ScaleBaseonAspect>()
      .summary("Scales its object once by the screen's aspect ratio against 16:9.")
      .field("asp", &ScaleBaseonAspect::asp)
      .field("scale", &ScaleBaseonAspect::scale)
      .field("defaultAsp", &ScaleBaseonAspect::defaultAsp);

  defineAudioPlay<AudioPlayDone>(registry, "Plays a sound (restarting it) and finishes at once.");
  defineAudioPlay<AudioPlayNOReset>(registry,
                                    "Plays a sound unless it already plays, and finishes at once.");
  defineAction<GetAudioVolume>(registry)
      .summary("Reads a sound source's volume.")
      .param("sceneObject", &GetAudioVolume::sceneObject)
      .output("volume", &GetAudioVolume::volume)
      .param("everyFrame", &GetAudioVolume::everyFrame);
  defineAction<GetGameVolume>(registry)
      .summary("Reads the master volume.")
      .output("volume", &GetGameVolume::volume)
      .param("everyFrame", &GetGameVolume::everyFrame);
  defineAction<LocApplyLanguage>(registry)
      .summary("Switches the game's language when it offers the one named.")
      .param("language", &LocApplyLanguage::language);
  defineAction<LocGetTermText>(registry)
      .summary("Reads a term's text in the current language.")
      .param("category", &LocGetTermText::category)
      .param("term", &LocGetTermText::term)
      .output("text", &LocGetTermText::text);
  defineAction<LocGetTermAudioClip>(registry)
      .summary("Reads the sound clip a term names in the current language.")
      .param("category", &LocGetTermAudioClip::category)
      .param("term", &LocGetTermAudioClip::term)
      .output("Object", &LocGetTermAudioClip::object);
}

}  // namespace adv
