/*
 * Both contact callbacks take the same path: read the other object's tag, log it, then pass it to
 * one shared check that may destroy this component's own object.
 */
#include "world/probes/vanish_on_shaver_touch.h"

#include <string>

#include "platform/log/log.h"
#include "platform/physics2d/collider2d.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene_object.h"

namespace adv {

void VanishOnShaverTouch::reflect(TypeBuilder<VanishOnShaverTouch>& type) {
  type.summary("Logs the tags of 2-D contacts; vanishes on touching a \"shaver\".")
      .looksForTag(std::string(kEraserTag));
}

void VanishOnShaverTouch::onTriggerEnter2D(Collider2D& other) {
  const std::string& tag = other.sceneObject().tag();
  engineLog().log(tag + " trigger");
  destroyIfEraser(tag);
}

void VanishOnShaverTouch::onCollisionEnter2D(const Collision2D& collision) {
  const std::string& tag = collision.other.sceneObject().tag();
  engineLog().log(tag);
  destroyIfEraser(tag);
}

void VanishOnShaverTouch::destroyIfEraser(std::string_view tag) {
  // The match is exact and case-sensitive: "shaver" destroys the object, while "Shaver" or
  // "shaver2" leaves it in place.
  if (tag == kEraserTag) sceneObject().destroy();
}

}  // namespace adv
