/*
 * Writes 60 into the scene's screen settings at creation.
 */
#include "settings/lock_frame.h"

#include "platform/scene/scene.h"

namespace adv {

void LockFrame::onCreate() {
  scene().screen().targetFrameRate = 60;
}

}  // namespace adv
