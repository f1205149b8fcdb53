#pragma once
// When it first runs: typed text always goes through the input method's composition, and
// the target frame rate is 60.
#include "platform/scene/component.h"

namespace adv {

template <class T>
class TypeBuilder;

class LockFrameRate : public Component {
  ADV_COMPONENT(LockFrameRate, "LockFrameRate")
 public:
  static void reflect(TypeBuilder<LockFrameRate>& type);

 protected:
  void onStart() override;
};

}  // namespace adv
