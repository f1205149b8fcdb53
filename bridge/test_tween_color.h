#pragma once
// TestTweenColor: when it first runs, tints its own object's visuals to `color` over 0.4 s,
// after a delay of 1 s.
#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace adv {

template <class T>
class TypeBuilder;

class TestTweenColor : public Component {
  ADV_COMPONENT(TestTweenColor)
 public:
  Color color{1, 0, 0, 1};

  static void reflect(TypeBuilder<TestTweenColor>& type);

 protected:
  void onStart() override;
};

}  // namespace adv
