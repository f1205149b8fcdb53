#pragma once
// When it first runs, turns multi-touch off: only one touch is reported.
#include "platform/scene/component.h"

namespace adv {

class SingleTouch : public Component {
  ADV_COMPONENT(SingleTouch)
 protected:
  void onStart() override;
};

}  // namespace adv
