/*
 * Asks the scene's screen for 60 frames a second during creation, without waiting for the start
 * call.
 */
#include "settings_panel/lock_frame.h"

#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"

namespace adv {

void LockFrame::reflect(TypeBuilder<LockFrame>& type) {
  type.summary("Sets the target frame rate to 60 when created.");
}

void LockFrame::onCreate() {
  scene().screen().targetFrameRate = 60;
}

}  // namespace adv
