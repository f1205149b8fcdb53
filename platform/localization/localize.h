#pragma once
// Keeps the Text on its object showing the translation of `term` in the current language:
// when it becomes enabled, when the term is set, and after every change of language. An
// object without a Text gets a warning when the component is created and nothing else.
#include <cstdint>
#include <string>

#include "platform/scene/component.h"
#include "platform/ui/text.h"

namespace adv {

template <class T>
class TypeBuilder;

class Localize : public Component {
  ADV_COMPONENT(Localize, "Localize")
 public:
  const std::u16string& term() const { return term_; }
  void setTerm(std::u16string term);
  // Shows the term's text again.
  void refresh();

  static void reflect(TypeBuilder<Localize>& type);

 protected:
  void onCreate() override;
  void onEnable() override;
  void onDisable() override;

 private:
  std::u16string term_;
  Ref<Text> text_;
  uint64_t subscription_ = 0;
};

}  // namespace adv
