#pragma once
// Picks the opening animation by edition: when it first runs it reads the global bool
// "海外版" (overseas edition) and fires "0" (overseas) or "1" on `startAnimator` when the
// scene calls `playAnimate`.
#include <string>

#include "platform/animator/animator.h"
#include "platform/scene/component.h"

namespace adv {

template <class T>
class TypeBuilder;

class OutSea : public Component {
  ADV_COMPONENT(OutSea, "OutSea")
 public:
  static constexpr const char* kEditionGlobal = "海外版";

  Ref<Animator> startAnimator;

  void checkOversea();
  void playAnimate();
  const std::string& startTrigger() const { return startTrigger_; }
  static void reflect(TypeBuilder<OutSea>& type);

 protected:
  void onStart() override;

 private:
  std::string startTrigger_ = "1";
};

}  // namespace adv
