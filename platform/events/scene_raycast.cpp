#include "platform/events/scene_raycast.h"

#include <algorithm>

#include "platform/camera/camera.h"
#include "platform/camera/main_camera.h"
#include "platform/events/internal/event_dispatch.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/scene.h"

namespace adv {

void raycastSceneObjects(Scene& scene, Vector2 screenPoint, std::vector<RaycastResult>& out,
                         std::vector<RaycastHit>& scratch) {
  auto* world = scene.findService<PhysicsWorld>();
  Camera* camera = mainCamera(scene);
  if (!world || !camera || !camera->pixelRect().contains(screenPoint)) return;
  Ray ray = camera->screenPointToRay({screenPoint.x, screenPoint.y, 0});
  // The ray starts on the near plane; what lies beyond the far plane is not seen.
  float along = std::max(Vector3::dot(ray.direction, camera->transform().forward()), 1e-6f);
  float maxDistance = (camera->farClipPlane - camera->nearClipPlane) / along;
  if (!(maxDistance >= 0)) return;
  world->syncTransforms();  // objects moved earlier in this phase are hit where they are now
  world->raycastAll(ray, maxDistance, scratch);
  for (const RaycastHit& hit : scratch) {
    SceneObject* o = hit.object.get();
    if (!o || !o->activeInHierarchy() || beingDestroyed(*o)) continue;
    RaycastResult r;
    r.object = o;
    r.worldPosition = hit.point;
    r.worldNormal = hit.normal;
    r.distance = hit.distance;
    r.screenPosition = screenPoint;
    r.source = RaycastSource::Physics;
    r.module = camera;
    out.push_back(std::move(r));
  }
}

}  // namespace adv
