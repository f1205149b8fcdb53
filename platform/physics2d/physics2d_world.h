#pragma once
// The two-dimensional physics world of a scene, stepped at every fixed physics step
// (0.02 s). Each step, in this order: bodies and colliders are brought up to date with their
// components and transforms; the world is stepped; dynamic and kinematic bodies write their
// placement back to their transforms; the contacts that began are handed to the listeners
// of both objects (see Contact2DListener), in the order the world found them.
// Contacts need at least one dynamic body.
#include <memory>

#include "platform/math/vector.h"
#include "platform/scene/scene.h"

namespace adv {

class Rigidbody2D;
class Collider2D;

class Physics2DWorld : public SceneService {
 public:
  explicit Physics2DWorld(Scene& scene);
  ~Physics2DWorld() override;

  Vector2 gravity() const;
  void setGravity(Vector2 g);

  void physicsStep() override;

  // Components register while they are live.
  void add(Rigidbody2D& body);
  void remove(Rigidbody2D& body);
  void add(Collider2D& collider);
  void remove(Collider2D& collider);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace adv
