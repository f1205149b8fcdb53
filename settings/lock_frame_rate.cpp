/*
 * Switches input method composition on and sets the target rate to 60.
 */
#include "settings/lock_frame_rate.h"

#include "platform/scene/scene.h"

namespace adv {

void LockFrameRate::onStart() {
  scene().input().setImeCompositionMode(CompositionMode::On);
  scene().screen().targetFrameRate = 60;
}

}  // namespace adv
