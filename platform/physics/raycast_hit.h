#pragma once
// The result of a ray cast against one collider.
#include "platform/math/math.h"
#include "platform/scene/object.h"

namespace adv {

class Collider;
class SceneObject;

struct RaycastHit {
  Vector3 point;       // where the ray meets the collider's surface, in world space
  Vector3 normal;      // the surface normal there, unit length, facing the ray's origin side
  float distance = 0;  // from the ray's origin to `point`
  Ref<Collider> collider;
  Ref<SceneObject> object;  // the collider's scene object
};

// How a query treats trigger colliders.
enum class QueryTriggers {
  UseWorldSetting,  // PhysicsWorld::queriesHitTriggers
  Ignore,
  Hit,
};

}  // namespace adv
