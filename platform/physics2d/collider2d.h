#pragma once
// Shapes of the two-dimensional physics world. A collider belongs to the Rigidbody2D of its
// object; without one it is static. Sizes are in the object's local units and follow its
// scale. A trigger collider reports contacts but does not push. A collider whose size is zero
// takes no part in contacts.
#include "platform/math/vector.h"
#include "platform/scene/component.h"

class b2Body;
class b2Fixture;

namespace adv {

class Rigidbody2D;
template <class T>
class TypeBuilder;

// A collider's shape in its object's local space.
struct Shape2D {
  enum class Kind { Box, Circle };
  Kind kind = Kind::Box;
  Vector2 size;      // box
  float radius = 0;  // circle
  Vector2 offset;
  bool operator==(const Shape2D&) const = default;
};

class Collider2D : public Component {
 public:
  bool isTrigger = false;
  Vector2 offset;

  virtual Shape2D shape() const = 0;
  // The live Rigidbody2D of the same object, or nullptr.
  Rigidbody2D* attachedRigidbody() const;

  // isTrigger, offset: the content fields of every 2-D collider.
  static void reflect(TypeBuilder<Collider2D>& type);

  void onEnable() override;
  void onDisable() override;

 private:
  friend class Physics2DWorld;
  b2Fixture* fixture_ = nullptr;
  b2Body* host_ = nullptr;     // the body the fixture is on
  b2Body* ownBody_ = nullptr;  // a static body of its own, without a Rigidbody2D
  Shape2D builtShape_;         // what fixture_ was made from, scaled
  bool builtTrigger_ = false;
  bool warned_ = false;
};

class BoxCollider2D : public Collider2D {
  ADV_COMPONENT(BoxCollider2D, "BoxCollider2D")
 public:
  Vector2 size{1, 1};
  Shape2D shape() const override { return {Shape2D::Kind::Box, size, 0, offset}; }
  static void reflect(TypeBuilder<BoxCollider2D>& type);
};

class CircleCollider2D : public Collider2D {
  ADV_COMPONENT(CircleCollider2D, "CircleCollider2D")
 public:
  float radius = 0.5f;
  Shape2D shape() const override { return {Shape2D::Kind::Circle, {}, radius, offset}; }
  static void reflect(TypeBuilder<CircleCollider2D>& type);
};

}  // namespace adv
