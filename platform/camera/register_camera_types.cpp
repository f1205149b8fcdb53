#include "platform/camera/camera.h"
#include "platform/reflect/type_registry.h"

namespace adv {

void registerCameraTypes(TypeRegistry& registry) {
  registry.component<Camera>()
      .summary("A camera: orthographic or perspective view of the world through a viewport.")
      .field("orthographic", &Camera::orthographic)
      .field("orthographicSize", &Camera::orthographicSize)
      .field("fieldOfView", &Camera::fieldOfView)
      .field("nearClipPlane", &Camera::nearClipPlane)
      .field("farClipPlane", &Camera::farClipPlane)
      .field("rect", &Camera::rect)
      .field("depth", &Camera::depth)
      .field("backgroundColor", &Camera::backgroundColor)
      .property<Rect>("pixelRect", [](const Camera& c) { return c.pixelRect(); })
      .property<int>("pixelWidth", [](const Camera& c) { return c.pixelWidth(); })
      .property<int>("pixelHeight", [](const Camera& c) { return c.pixelHeight(); })
      .property<float>("aspect", [](const Camera& c) { return c.aspect(); })
      .op("screenToWorldPoint", &Camera::screenToWorldPoint, {"position"})
      .op("worldToScreenPoint", &Camera::worldToScreenPoint, {"position"})
      .op("viewportToWorldPoint", &Camera::viewportToWorldPoint, {"position"})
      .op("worldToViewportPoint", &Camera::worldToViewportPoint, {"position"});
}

}  // namespace adv
