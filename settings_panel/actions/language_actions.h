#pragma once
// Actions on the game's language and its translations. They all finish at once.
//
// A term's key is `category` + "/" + `term`, or `term` alone when the category is empty.
#include "platform/fsm/action.h"

namespace adv {

// Switches to the language `language` names, when the game offers it (a region part of the
// name may differ, see Localization::findLanguage); otherwise nothing changes.
class LocApplyLanguage : public Action {
  ADV_ACTION(LocApplyLanguage, "LocApplyLanguage")
 public:
  FsmString language;

  static void reflect(TypeBuilder<LocApplyLanguage>& type);
  void onEnter() override;
};

// text := the term's text in the current language.
class LocGetTermText : public Action {
  ADV_ACTION(LocGetTermText, "LocGetTermText")
 public:
  FsmString category;
  FsmString term;
  FsmString text;

  static void reflect(TypeBuilder<LocGetTermText>& type);
  void onEnter() override;
};

// object := the sound clip the term's text names; none for an empty text or a name that is
// not a sound clip. Content calls the parameter "Object".
class LocGetTermAudioClip : public Action {
  ADV_ACTION(LocGetTermAudioClip, "LocGetTermAudioClip")
 public:
  FsmString category;
  FsmString term;
  FsmObject object;

  static void reflect(TypeBuilder<LocGetTermAudioClip>& type);
  void onEnter() override;
};

}  // namespace adv
