#pragma once
// Keeps its object at another object's world position, every frame.
#include "platform/scene/component.h"

namespace adv {

template <class T>
class TypeBuilder;

class Follower : public Component {
  ADV_COMPONENT(Follower, "Follower")
 public:
  Ref<SceneObject> obj;

  void onUpdate() override;
  static void reflect(TypeBuilder<Follower>& type);
};

}  // namespace adv
