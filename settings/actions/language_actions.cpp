/*
 * State machine actions that switch the game's language and look up translated text and audio
 * clips. Each does its work in onEnter and finishes there, whether or not the lookup found
 * anything.
 */
#include "settings/actions/language_actions.h"

#include "platform/audio/audio_clip.h"
#include "platform/localization/localization.h"
#include "platform/text/utf.h"

namespace adv {
namespace {

// Category "UI" and term "Start" give "UI/Start"; an empty category gives plain "Start".
std::string termKey(const FsmString& category, const FsmString& term) {
  std::u16string c = category.value();
  return u8(c.empty() ? term.value() : c + u"/" + term.value());
}

}  // namespace

void LocApplyLanguage::reset() {
  language = {};
}

void LocApplyLanguage::onEnter() {
  auto& localization = scene().service<Localization>();
  // An unknown name leaves the current language as it was.
  if (auto name = localization.findLanguage(u8(language.value())))
    localization.setCurrentLanguage(*name);
  finish();
}

void LocGetTermText::reset() {
  category = {};
  term = {};
  text = {};
}

void LocGetTermText::onEnter() {
  text.set(scene().service<Localization>().translate(termKey(category, term)));
  finish();
}

void LocGetTermAudioClip::reset() {
  category = {};
  term = {};
  object = {};
}

void LocGetTermAudioClip::onEnter() {
  auto& localization = scene().service<Localization>();
  std::u16string name = localization.translate(termKey(category, term));
  AudioClip* clip = nullptr;
  if (!name.empty()) {
    LocalizedAsset asset = localization.findAsset(u8(name));
    // An asset of another kind leaves clip null.
    if (auto* found = std::get_if<AudioClip*>(&asset)) clip = *found;
  }
  // Stores an empty value on failure, so no earlier clip stays in the variable.
  object.set(clip ? Value(clip) : Value());
  finish();
}

}  // namespace adv
