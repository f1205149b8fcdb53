/*
 * Measures the main camera's aspect ratio at start, turns it into a factor and multiplies the
 * object's local scale by it.
 */
#include "settings_panel/scale_by_screen_ratio.h"

#include "platform/camera/camera.h"
#include "platform/camera/main_camera.h"
#include "platform/reflect/field_checks.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/transform.h"

namespace adv {

void ScaleBasedOnAspect::reflect(TypeBuilder<ScaleBasedOnAspect>& type) {
  type.summary("Scales its object once by the screen's aspect ratio against 16:9.")
      .field("asp", &ScaleBasedOnAspect::asp, checks::finite)
      .field("scale", &ScaleBasedOnAspect::scale, checks::finite)
      .field("defaultAsp", &ScaleBasedOnAspect::defaultAsp, checks::finite);
}

void ScaleBasedOnAspect::onStart() {
  // Overwrites any value loaded into the field, so the reference is 16:9 whatever content says.
  defaultAsp = 16.0f / 9.0f;
  Camera* camera = mainCamera(scene());
  if (!camera) return;
  asp = camera->aspect();
  // The factor drops suddenly just past 16:9: 16:10 gives 0.9, 16:9 gives 1, and 2:1 gives 0.93.
  scale = asp > defaultAsp ? 0.93f : asp / defaultAsp;
  transform().setLocalScale(transform().localScale() * scale);
}

}  // namespace adv
