#pragma once
// ResetAchievementsButton: the hook of a test button; reset() logs "reset achievements" and clears
// nothing.
#include "platform/scene/component.h"

namespace adv {

template <class T>
class TypeBuilder;

class ResetAchievementsButton : public Component {
  ADV_COMPONENT(ResetAchievementsButton, "TestClearAll")
 public:
  void reset();

  static void reflect(TypeBuilder<ResetAchievementsButton>& type);
};

}  // namespace adv
