#pragma once
// Pointer ray casts against scene objects with 3-D colliders, through the main camera:
// from a screen point inside the camera's viewport, up to the camera's far plane, on the
// physics module's default layers, nearest first.
#include <vector>

#include "platform/events/raycast_result.h"
#include "platform/math/vector.h"
#include "platform/physics/physics_world.h"

namespace adv {

class Scene;

// Appends the hits to `out`; a scene without a main camera or colliders adds none.
// `scratch` is a buffer the caller keeps.
void raycastSceneObjects(Scene& scene, Vector2 screenPoint, std::vector<RaycastResult>& out,
                         std::vector<RaycastHit>& scratch);

}  // namespace adv
