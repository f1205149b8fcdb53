#include "world/probes/enter_hint.h"

#include "platform/camera/main_camera.h"
#include "platform/physics/physics_world.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"

namespace adv {

void EnterHint::reflect(TypeBuilder<EnterHint>& type) {
  type.summary("A hint image under the pointer, lit while the pointer is over an \"up\" object.")
      .looksForTag(std::string(kInteractiveTag))
      .field("theCamera", &EnterHint::theCamera)
      .field("layerMask", &EnterHint::layerMask)
      .field("pic", &EnterHint::pic);
}

void EnterHint::onUpdate() {
  Vector2 mouse = scene().input().mousePosition();
  Vector3 pointer{mouse.x, mouse.y, 0};

  // The hint itself follows the uncorrected pointer. Without a main camera it stays where it
  // is, and there is no display ratio to correct the hover ray for.
  Camera* main = mainCamera(scene());
  if (main) {
    Vector3 w = main->screenToWorldPoint(pointer);
    transform().setPosition({w.x, w.y, kHintDepth});
  }

  Camera* camera = theCamera.get();
  if (!camera) return;
  Vector3 point = pointer;
  if (main)
    point = aspectCorrectedScreenPoint(pointer, static_cast<float>(camera->pixelWidth()),
                                       static_cast<float>(camera->pixelHeight()), main->aspect(),
                                       bili_);
  ray_ = camera->screenPointToRay(point);
  hit_ = scene().service<PhysicsWorld>().raycast(ray_, kMaxHoverDistance, layerMask);
  if (!hit_) return;

  Image* image = pic.get();
  if (!image) return;
  SceneObject* over = hit_->object.get();
  image->setEnabled(over && over->compareTag(kInteractiveTag));
}

}  // namespace adv
