#pragma once
// A body of the two-dimensional physics world (the x-y plane). A dynamic body moves under
// gravity and contacts and drives its object's transform; kinematic and static bodies
// follow the transform (a kinematic body also moves by its velocity). A body that is not
// simulated takes no part in physics: no motion, no contacts. The colliders of the same
// object make up its shape.
#include "platform/math/vector.h"
#include "platform/reflect/value_codec.h"
#include "platform/scene/component.h"

class b2Body;

namespace adv {

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

template <>
struct EnumTraits<RigidbodyType2D> {
  static const EnumInfo& info() {
    static const EnumInfo i =
        enumInfo<RigidbodyType2D>("RigidbodyType2D", {{"Dynamic", RigidbodyType2D::Dynamic},
                                                      {"Kinematic", RigidbodyType2D::Kinematic},
                                                      {"Static", RigidbodyType2D::Static}});
    return i;
  }
};

template <class T>
class TypeBuilder;

class Rigidbody2D : public Component {
  ADV_COMPONENT(Rigidbody2D, "Rigidbody2D")
 public:
  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  bool simulated = true;
  float gravityScale = 1;
  bool freezeRotation = false;

  // World units per second. A velocity that is not finite is refused.
  Vector2 velocity() const;
  Result<void> setVelocity(Vector2 v);
  // Pushes the body at its centre during the next step (dynamic bodies only).
  void addForce(Vector2 force);

  static void reflect(TypeBuilder<Rigidbody2D>& type);

  void onEnable() override;
  void onDisable() override;

 private:
  friend class Physics2DWorld;
  b2Body* body_ = nullptr;
  Vector2 velocity_;  // kept while there is no body
  Vector2 force_;     // to apply at the next step
};

}  // namespace adv
