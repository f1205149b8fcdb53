#pragma once
// Sets the target frame rate to 60 when created.
#include "platform/scene/component.h"

namespace adv {

class LockFrame : public Component {
  ADV_COMPONENT(LockFrame)
 protected:
  void onCreate() override;
};

}  // namespace adv
