/*
 * Shrinks its object once at start to suit the main camera's aspect ratio, measured against 16:9.
 */
#include "settings/scale_baseon_aspect.h"

#include "platform/camera/camera.h"
#include "platform/camera/main_camera.h"
#include "platform/scene/transform.h"

namespace adv {

void ScaleBaseonAspect::onStart() {
  defaultAsp = 16.0f / 9.0f;
  Camera* camera = mainCamera(scene());
  if (!camera) return;
  asp = camera->aspect();
  // A 16:10 camera gives 1.6 / 1.778 = 0.9.
  scale = asp > defaultAsp ? 0.93f : asp / defaultAsp;
  transform().setLocalScale(transform().localScale() * scale);
}

}  // namespace adv
