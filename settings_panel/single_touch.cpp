/*
 * Disables multi-touch on the scene's input once, at start, and does not turn it back on.
 */
#include "settings_panel/single_touch.h"

#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"

namespace adv {

void SingleTouch::reflect(TypeBuilder<SingleTouch>& type) {
  type.summary("Turns multi-touch off.");
}

void SingleTouch::onStart() {
  scene().input().setMultiTouchEnabled(false);
}

}  // namespace adv
