#pragma once
// TestClearAll: the hook of a test button; reset() logs "reset achievements" and clears
// nothing.
#include "platform/scene/component.h"

namespace adv {

template <class T>
class TypeBuilder;

class TestClearAll : public Component {
  ADV_COMPONENT(TestClearAll)
 public:
  void reset();

  static void reflect(TypeBuilder<TestClearAll>& type);
};

}  // namespace adv
