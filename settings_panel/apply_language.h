#pragma once
// Gives the localisation its first language on the game's very first start, and logs the
// device's language. Once a language is stored (the player setting "Loc Language") it does
// nothing. `autoChange`, `hasJapanese` and `hasRussian` are kept for content and have no
// effect: the first language is always `defaultLanguage`.
#include <string>

#include "platform/scene/component.h"

namespace adv {

template <class T>
class TypeBuilder;

class ApplyLanguage : public Component {
  ADV_COMPONENT(ApplyLanguage, "ApplyLanguage")
 public:
  std::u16string defaultLanguage = u"English";
  bool autoChange = true;
  bool hasJapanese = true;
  bool hasRussian = true;

  static void reflect(TypeBuilder<ApplyLanguage>& type);

 protected:
  void onStart() override;
};

}  // namespace adv
