/*
 * Copies the followed object's position in each update, leaving rotation and scale alone; with
 * nothing to follow, its object stays put.
 */
#include "world/follower.h"

#include "platform/reflect/type_registry.h"
#include "platform/scene/scene_object.h"

namespace adv {

void Follower::reflect(TypeBuilder<Follower>& type) {
  type.summary("Keeps its object at another object's world position.").field("obj", &Follower::obj);
}

void Follower::onUpdate() {
  if (SceneObject* followed = obj.get()) transform().setPosition(followed->transform().position());
}

}  // namespace adv
