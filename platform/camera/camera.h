#pragma once
// A camera: how the world is seen through a viewport of the scene's screen.
//
// The camera looks down its object's forward axis (+z) with +y up and +x to the right; the
// object's position and rotation place it, its scale is ignored. Screen positions are in
// pixels from the bottom-left corner of the screen; viewport positions run from (0, 0) at
// the bottom-left to (1, 1) at the top-right of the camera's own pixel rectangle. In both,
// z is a depth: the distance in front of the camera along its forward axis.
//
// Degenerate settings never produce NaN or infinity (the conversions use these stand-ins):
//   - a pixel rectangle with no width or no height has aspect 1, and screen points map to
//     the middle of the view along the empty side;
//   - a field of view below 0.01 degrees (or not a number) counts as 0.01, above 179 as 179;
//   - an orthographic size below 0.00001 counts as 0.00001;
//   - a near plane that is not finite counts as 0.3; a perspective one below 0.00001 as
//     0.00001;
//   - a far plane not beyond the near plane, or infinite, is moved just beyond it;
//   - a point in the camera's own plane (depth 0) projects far out along its direction.
#include "platform/math/color.h"
#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace adv {

class TypeRegistry;
template <class T>
class TypeBuilder;

class Camera : public Component {
  ADV_COMPONENT(Camera, "Camera")
 public:
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view height, in world units
  float fieldOfView = 60.0f;      // vertical, in degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  Rect rect{0, 0, 1, 1};  // viewport on the screen, normalised; clipped to the screen
  float depth = 0.0f;     // drawing order among cameras (lower first)
  Color backgroundColor = Color::black();  // what the screen is cleared to

  // The viewport in pixels of the scene's screen.
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  // Width over height of the pixel rectangle.
  float aspect() const;

  // World space to view space (x right, y up, looking down -z).
  Matrix4x4 worldToCameraMatrix() const;
  // View space to clip space.
  Matrix4x4 projectionMatrix() const;

  // The ray from the near plane through a screen point (its z is ignored).
  Ray screenPointToRay(Vector3 screen) const;
  Vector3 screenToWorldPoint(Vector3 screen) const;
  Vector3 worldToScreenPoint(Vector3 world) const;
  Vector3 viewportToWorldPoint(Vector3 viewport) const;
  Vector3 worldToViewportPoint(Vector3 world) const;

  static void reflect(TypeBuilder<Camera>& type);

 private:
  struct Volume;  // the view settings with degenerate values replaced, and the placement
  Volume volume() const;
};

void registerCameraTypes(TypeRegistry& registry);

}  // namespace adv
