#pragma once
// Start-up binders of the scene's main camera, each acting once, when it first runs:
// SetMainCameraToPainter makes it the drawing camera of the drawing manager on its object
// (nothing without one); SetMainCameraToCanvas makes it the camera of the canvas on its
// object. A camera replaced later is not picked up.
#include "platform/scene/component.h"
#include "platform/ui/canvas.h"

namespace adv {

template <class T>
class TypeBuilder;

class SetMainCameraToPainter : public Component {
  ADV_COMPONENT(SetMainCameraToPainter, "SetMainCameraToPainter")
 public:
  void onStart() override;
  static void reflect(TypeBuilder<SetMainCameraToPainter>& type);
};

class SetMainCameraToCanvas : public Component {
  ADV_COMPONENT(SetMainCameraToCanvas, "SetMainCameraToCanvas")
 public:
  void onStart() override;
  static void reflect(TypeBuilder<SetMainCameraToCanvas>& type);

 private:
  Ref<Canvas> ca;
};

}  // namespace adv
