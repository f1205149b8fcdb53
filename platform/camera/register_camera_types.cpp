#include <nlohmann/json.hpp>

#include "platform/camera/camera.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"

namespace adv {
namespace {

std::string_view compositionName(CompositionMode mode) {
  switch (mode) {
    case CompositionMode::On:
      return "On";
    case CompositionMode::Off:
      return "Off";
    case CompositionMode::Auto:
      break;
  }
  return "Auto";
}

// The display and input settings components change at run time; the dump shows them.
void dumpDisplay(const Scene& scene, nlohmann::json& out) {
  out = {{"fullScreen", scene.screen().fullScreen},
         {"targetFrameRate", scene.screen().targetFrameRate},
         {"compositionMode", compositionName(scene.input().imeCompositionMode())},
         {"multiTouch", scene.input().multiTouchEnabled()}};
}

}  // namespace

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
      .property<Rect>("pixelRect", [](const Camera& c) { return c.pixelRect(); })
      .property<int>("pixelWidth", [](const Camera& c) { return c.pixelWidth(); })
      .property<int>("pixelHeight", [](const Camera& c) { return c.pixelHeight(); })
      .property<float>("aspect", [](const Camera& c) { return c.aspect(); })
      .op("screenToWorldPoint", &Camera::screenToWorldPoint, {"position"})
      .op("worldToScreenPoint", &Camera::worldToScreenPoint, {"position"})
      .op("viewportToWorldPoint", &Camera::viewportToWorldPoint, {"position"})
      .op("worldToViewportPoint", &Camera::worldToViewportPoint, {"position"});
  registry.addSceneSection("display", {}, dumpDisplay);
}

}  // namespace adv
