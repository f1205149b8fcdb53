#include "platform/camera/main_camera.h"

#include <vector>

#include "platform/camera/camera.h"
#include "platform/scene/scene.h"

namespace adv {
namespace {

constexpr std::string_view kMainCameraTag = "MainCamera";

// Depth-first over the objects active in the hierarchy, without collecting them first.
Camera* firstMainCamera(const std::vector<SceneObject*>& list) {
  for (SceneObject* o : list) {
    if (!o->activeInHierarchy()) continue;
    if (o->compareTag(kMainCameraTag))
      for (auto& c : o->components())
        if (auto* camera = dynamic_cast<Camera*>(c.get()); camera && camera->enabled())
          return camera;
    if (Camera* found = firstMainCamera(o->children())) return found;
  }
  return nullptr;
}

}  // namespace

Camera* mainCamera(Scene& scene) {
  return firstMainCamera(scene.roots());
}

}  // namespace adv
