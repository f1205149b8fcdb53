/*
 * Hands the tweener a single colour tween at start and leaves the waiting and fading to it.
 */
#include "bridge/delayed_tint.h"

#include "platform/reflect/field_checks.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"
#include "platform/tween/tweener.h"

namespace adv {

void DelayedTint::reflect(TypeBuilder<DelayedTint>& type) {
  type.summary("Tints its object to color over 0.4 s, one second after it first runs.")
      .field("color", &DelayedTint::color, checks::colorChannels);
}

void DelayedTint::onStart() {
  ValueRecord args;
  // The delay precedes the fade, so the tint completes about 1.4 s after the start.
  args.fields = {{"color", color}, {"time", 0.4f}, {"delay", 1.0f}};
  scene().service<Tweener>().colorTo(sceneObject(), args);
}

}  // namespace adv
