#pragma once
// When it first runs: typed text always goes through the input method's composition, and
// the target frame rate is 60.
#include "platform/scene/component.h"

namespace adv {

class LockFrameRate : public Component {
  ADV_COMPONENT(LockFrameRate)
 protected:
  void onStart() override;
};

}  // namespace adv
