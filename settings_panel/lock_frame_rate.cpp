/*
 * Forces input-method composition on and asks for 60 frames a second at start; neither setting is
 * restored by this component.
 */
#include "settings_panel/lock_frame_rate.h"

#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"

namespace adv {

void LockFrameRate::reflect(TypeBuilder<LockFrameRate>& type) {
  type.summary("Turns input-method composition on and sets the target frame rate to 60.");
}

void LockFrameRate::onStart() {
  scene().input().setImeCompositionMode(CompositionMode::On);
  scene().screen().targetFrameRate = 60;
}

}  // namespace adv
