#pragma once
// DelayedTint: when it first runs, tints its own object's visuals to `color` over 0.4 s,
// after a delay of 1 s.
#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace adv {

template <class T>
class TypeBuilder;

class DelayedTint : public Component {
  ADV_COMPONENT(DelayedTint, "TestTweenColor")
 public:
  Color color{1, 0, 0, 1};

  static void reflect(TypeBuilder<DelayedTint>& type);

 protected:
  void onStart() override;
};

}  // namespace adv
