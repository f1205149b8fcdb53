#include "world/follower.h"

#include "platform/scene/scene_object.h"

namespace adv {

void Follower::onUpdate() {
  if (SceneObject* followed = obj.get()) transform().setPosition(followed->transform().position());
}

}  // namespace adv
