/*
 * Switches multi-touch off on the scene's input at start.
 */
#include "settings/single_touch.h"

#include "platform/scene/scene.h"

namespace adv {

void SingleTouch::onStart() {
  scene().input().setMultiTouchEnabled(false);
}

}  // namespace adv
