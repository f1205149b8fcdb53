#include "platform/camera/main_camera.h"

#include "platform/camera/camera.h"
#include "platform/scene/scene.h"

namespace adv {

Camera* mainCamera(Scene& scene) {
  // findAllWithTag visits only objects active in the hierarchy, depth-first.
  for (SceneObject* o : scene.findAllWithTag("MainCamera"))
    for (Camera* c : o->getComponents<Camera>())
      if (c->enabled()) return c;
  return nullptr;
}

}  // namespace adv
