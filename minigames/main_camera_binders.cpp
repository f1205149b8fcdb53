/*
 * Two components that, in onStart, look up the scene's main camera and store it in another
 * component of the same object, which reflect declares as needed.
 */
#include "minigames/main_camera_binders.h"

#include "platform/camera/main_camera.h"
#include "platform/drawing/drawing_manager.h"
#include "platform/reflect/type_registry.h"

namespace adv {

void SetMainCameraToPainter::onStart() {
  if (auto* manager = getComponent<DrawingManager>()) manager->drawingCamera = mainCamera(scene());
}

void SetMainCameraToPainter::reflect(TypeBuilder<SetMainCameraToPainter>& type) {
  type.summary("Gives the drawing on its object the scene's main camera when it first runs.")
      .needs<DrawingManager>();
}

void SetMainCameraToCanvas::onStart() {
  ca = getComponent<Canvas>();
  // The camera is read once here, so a main camera set after this start is missed.
  if (ca) ca->worldCamera = mainCamera(scene());
}

void SetMainCameraToCanvas::reflect(TypeBuilder<SetMainCameraToCanvas>& type) {
  type.summary("Gives the canvas on its object the scene's main camera when it first runs.")
      .needs<Canvas>();
}

}  // namespace adv
