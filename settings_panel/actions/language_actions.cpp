/*
 * Each action asks the scene's Localization service and finishes within onEnter(). The two term
 * readers build their key through termKey(), so text and sound are looked up by the same rule. A
 * sound takes two steps: the term translates to a name, and that name is then looked up as an
 * asset.
 */
#include "settings_panel/actions/language_actions.h"

#include "platform/audio/audio_clip.h"
#include "platform/fsm/action_builder.h"
#include "platform/localization/localization.h"
#include "platform/text/utf.h"

namespace adv {
namespace {

// Joins in UTF-16 and converts the result once: "Menu" and "Start" give "Menu/Start", while an
// empty category gives "Start" with no leading slash.
std::string termKey(const FsmString& category, const FsmString& term) {
  std::u16string c = category.value();
  return u8(c.empty() ? term.value() : c + u"/" + term.value());
}

}  // namespace

void LocApplyLanguage::reflect(TypeBuilder<LocApplyLanguage>& type) {
  type.summary("Switches the game's language when it offers the one named.")
      .param("language", &LocApplyLanguage::language);
}

void LocApplyLanguage::onEnter() {
  auto& localization = scene().service<Localization>();
  // The name that findLanguage() returns is the one applied, since it may differ from the one
  // asked for.
  if (auto name = localization.findLanguage(u8(language.value())))
    localization.setCurrentLanguage(*name);
  finish();
}

void LocGetTermText::reflect(TypeBuilder<LocGetTermText>& type) {
  type.summary("Reads a term's text in the current language.")
      .param("category", &LocGetTermText::category)
      .param("term", &LocGetTermText::term)
      .output("text", &LocGetTermText::text);
}

void LocGetTermText::onEnter() {
  text.set(scene().service<Localization>().translate(termKey(category, term)));
  finish();
}

void LocGetTermAudioClip::reflect(TypeBuilder<LocGetTermAudioClip>& type) {
  type.summary("Reads the sound clip a term names in the current language.")
      .param("category", &LocGetTermAudioClip::category)
      .param("term", &LocGetTermAudioClip::term)
      .output("Object", &LocGetTermAudioClip::object);
}

void LocGetTermAudioClip::onEnter() {
  auto& localization = scene().service<Localization>();
  std::u16string name = localization.translate(termKey(category, term));
  AudioClip* clip = nullptr;
  if (!name.empty()) {
    // The asset may be of another kind; get_if then gives null and clip stays null.
    LocalizedAsset asset = localization.findAsset(u8(name));
    if (auto* found = std::get_if<AudioClip*>(&asset)) clip = *found;
  }
  // Written on failure too, so a clip left from an earlier run does not remain in the variable.
  object.set(clip ? Value(clip) : Value());
  finish();
}

}  // namespace adv
