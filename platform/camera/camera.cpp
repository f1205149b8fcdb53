/*
 * Converts points between world, viewport and screen space for a camera, and builds its view and
 * projection matrices and picking rays. Each public conversion first calls volume(), which copies
 * the camera's settings, pixel rectangle and placement into a Volume with unusable values
 * replaced; the mathematics then works on that copy alone. Screen points pass through viewport
 * space: pixels are scaled by the pixel rectangle, then mapped to -1 to 1 and placed at the wanted
 * depth. Nothing is cached, so a change to a field, the transform or the screen size shows in the
 * next call.
 */
#include "platform/camera/camera.h"

#include <algorithm>
#include <cmath>

#include "platform/math/portable_math.h"
#include "platform/reflect/field_checks.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"

namespace adv {
namespace {

constexpr float kMinFieldOfView = 0.01f;
constexpr float kMaxFieldOfView = 179.0f;
constexpr float kMinOrthographicSize = 1e-5f;
constexpr float kMinPerspectiveNear = 1e-5f;
constexpr float kFallbackNear = 0.3f;
// Smallest |w| a projected point is divided by; keeps points at depth 0 finite.
constexpr float kMinClipW = 1e-7f;

// `value` if it is at least `low` (so not NaN), else `low`.
float atLeast(float value, float low) {
  return value >= low ? value : low;
}

// Screen pixels to the viewport of `pixels` and back; an empty side maps to its middle.
Vector3 screenToViewport(const Rect& pixels, Vector3 s) {
  // With a rectangle starting at x 400 and 400 wide, screen x 600 gives (600 - 400) / 400 = 0.5.
  // Points outside the rectangle are not clamped, and z passes through as depth.
  float x = pixels.width > 0 ? (s.x - pixels.x) / pixels.width : 0.5f;
  float y = pixels.height > 0 ? (s.y - pixels.y) / pixels.height : 0.5f;
  return {x, y, s.z};
}

Vector3 viewportToScreen(const Rect& pixels, Vector3 v) {
  return {pixels.x + v.x * pixels.width, pixels.y + v.y * pixels.height, v.z};
}

Vector2 viewportToNdc(Vector3 v) {
  return {v.x * 2 - 1, v.y * 2 - 1};
}

}  // namespace

struct Camera::Volume {
  Rect pixels;
  float aspect = 1;
  bool orthographic = false;
  float halfHeight = 1;  // orthographic
  float fieldOfView = 60;
  float tanHalfFov = 1;  // perspective
  float zNear = 0.3f, zFar = 1000;
  Vector3 position;
  Quaternion rotation;

  Matrix4x4 view() const {
    // View space looks down -z, so the camera's forward axis is flipped.
    return Matrix4x4::scale({1, 1, -1}) * Matrix4x4::rotate(rotation.inverse()) *
           Matrix4x4::translate(-position);
  }

  Matrix4x4 projection() const {
    if (!orthographic) return Matrix4x4::perspective(fieldOfView, aspect, zNear, zFar);
    // The size fixes the height and the aspect follows: half height 5 with aspect 2 spans -10 to
    // 10 across.
    float w = halfHeight * aspect;
    return Matrix4x4::ortho(-w, w, -halfHeight, halfHeight, zNear, zFar);
  }

  // A point of the camera's local space (+z forward) at `depth` under a normalised device
  // point (-1 to 1 across the view).
  Vector3 localPoint(Vector2 ndc, float depth) const {
    if (orthographic) return {ndc.x * halfHeight * aspect, ndc.y * halfHeight, depth};
    // The view widens in proportion to depth. At 90 degrees the tangent is 1, so with depth 10 and
    // aspect 2 the point (0.5, 0) lies at x = 0.5 * 10 * 2 = 10.
    float s = tanHalfFov * depth;
    return {ndc.x * s * aspect, ndc.y * s, depth};
  }

  Vector3 viewportToWorld(Vector3 viewport) const {
    return position + rotation * localPoint(viewportToNdc(viewport), viewport.z);
  }

  Vector3 worldToViewport(Vector3 world) const {
    Vector3 v = view().multiplyPoint3x4(world);
    Vector4 clip = projection() * Vector4{v, 1};
    // copysign keeps the sign of a tiny w, so a point close to the camera's plane is thrown far
    // out on its own side and not mirrored to the other.
    float w = std::fabs(clip.w) >= kMinClipW ? clip.w : std::copysign(kMinClipW, clip.w);
    return {(clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, -v.z};
  }
};

Camera::Volume Camera::volume() const {
  Volume v;
  v.pixels = pixelRect();
  v.aspect = aspect();
  v.orthographic = orthographic;
  v.halfHeight = atLeast(orthographicSize, kMinOrthographicSize);
  v.fieldOfView = std::min(atLeast(fieldOfView, kMinFieldOfView), kMaxFieldOfView);
  v.tanHalfFov = portableTan(v.fieldOfView * kDeg2Rad * 0.5f);
  float zNear = std::isfinite(nearClipPlane) ? nearClipPlane : kFallbackNear;
  // An orthographic near plane may be zero or negative, behind the camera; a perspective one must
  // be positive.
  v.zNear = orthographic ? zNear : atLeast(zNear, kMinPerspectiveNear);
  // The smallest gap grows with the near plane, because a fixed 0.001 would vanish in float
  // rounding at large distances. Near 0.3 gives 0.001, near 100 gives 0.1, so a far plane of 50
  // then becomes 100.1.
  float minRange = std::max(1e-3f, std::fabs(v.zNear) * 1e-3f);
  bool farOk = std::isfinite(farClipPlane) && farClipPlane - v.zNear >= minRange;
  v.zFar = farOk ? farClipPlane : v.zNear + minRange;
  v.position = transform().position();
  v.rotation = transform().rotation();
  return v;
}

Rect Camera::pixelRect() const {
  const Screen& s = scene().screen();
  float sw = static_cast<float>(std::max(0, s.width));
  float sh = static_cast<float>(std::max(0, s.height));
  float x0 = clamp01(rect.x), y0 = clamp01(rect.y);
  // Both edges are clamped, not the width: x 0.75 with width 0.5 ends at 1, which on an 800 pixel
  // screen is 200 pixels from 600. A negative width gives an empty rectangle, never a reversed
  // one.
  float x1 = std::max(x0, clamp01(rect.x + rect.width));
  float y1 = std::max(y0, clamp01(rect.y + rect.height));
  return {x0 * sw, y0 * sh, (x1 - x0) * sw, (y1 - y0) * sh};
}

int Camera::pixelWidth() const {
  return static_cast<int>(std::lround(pixelRect().width));
}

int Camera::pixelHeight() const {
  return static_cast<int>(std::lround(pixelRect().height));
}

float Camera::aspect() const {
  Rect p = pixelRect();
  return p.width > 0 && p.height > 0 ? p.width / p.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  return volume().view();
}

Matrix4x4 Camera::projectionMatrix() const {
  return volume().projection();
}

Ray Camera::screenPointToRay(Vector3 screen) const {
  Volume v = volume();
  Vector2 ndc = viewportToNdc(screenToViewport(v.pixels, screen));
  // Orthographic origins lie side by side on the near plane and share one direction; perspective
  // origins lie on the line from the camera's position through the point.
  Vector3 origin = v.position + v.rotation * v.localPoint(ndc, v.zNear);
  // For a perspective camera the point at depth 1 is the direction itself (length >= 1).
  Vector3 local = v.orthographic ? Vector3::forward() : v.localPoint(ndc, 1);
  return Ray(origin, v.rotation * local);
}

Vector3 Camera::screenToWorldPoint(Vector3 screen) const {
  Volume v = volume();
  return v.viewportToWorld(screenToViewport(v.pixels, screen));
}

Vector3 Camera::worldToScreenPoint(Vector3 world) const {
  Volume v = volume();
  return viewportToScreen(v.pixels, v.worldToViewport(world));
}

Vector3 Camera::viewportToWorldPoint(Vector3 viewport) const {
  return volume().viewportToWorld(viewport);
}

Vector3 Camera::worldToViewportPoint(Vector3 world) const {
  return volume().worldToViewport(world);
}

void Camera::reflect(TypeBuilder<Camera>& type) {
  type.summary("A camera: orthographic or perspective view of the world through a viewport.")
      .field("orthographic", &Camera::orthographic)
      .field("orthographicSize", &Camera::orthographicSize, checks::finite)
      .field("fieldOfView", &Camera::fieldOfView, checks::finite)
      .field("nearClipPlane", &Camera::nearClipPlane, checks::finite)
      .field("farClipPlane", &Camera::farClipPlane, checks::finite)
      .field("rect", &Camera::rect, checks::finite)
      .field("depth", &Camera::depth, checks::finite)
      .field("backgroundColor", &Camera::backgroundColor, checks::colorChannels)
      .readOnly("pixelRect", &Camera::pixelRect)
      .readOnly("pixelWidth", &Camera::pixelWidth)
      .readOnly("pixelHeight", &Camera::pixelHeight)
      .readOnly("aspect", &Camera::aspect)
      .op("screenToWorldPoint", &Camera::screenToWorldPoint, {"position"})
      .op("worldToScreenPoint", &Camera::worldToScreenPoint, {"position"})
      .op("viewportToWorldPoint", &Camera::viewportToWorldPoint, {"position"})
      .op("worldToViewportPoint", &Camera::worldToViewportPoint, {"position"});
}


}  // namespace adv
