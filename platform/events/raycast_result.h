#pragma once
// One hit of a pointer ray cast: an interface element or a scene object with a collider.
#include "platform/math/math.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace adv {

class SceneObject;

enum class RaycastSource {
  None,
  Interface,  // a graphic below a canvas; `module` is its root canvas
  Physics,    // a 3-D collider seen through the main camera; `module` is the camera
};

struct RaycastResult {
  Ref<SceneObject> object;
  Vector3 worldPosition;  // where the pointer meets the element or collider
  Vector3 worldNormal;    // for physics hits; (0, 0, -1) facing the screen for elements
  float distance = 0;     // from the camera for physics hits; 0 for overlay elements
  Vector2 screenPosition;
  RaycastSource source = RaycastSource::None;
  Ref<Component> module;  // the canvas or camera whose ray cast found it

  bool isValid() const { return static_cast<bool>(object); }
};

}  // namespace adv
