#pragma once
// How components hear of two-dimensional contacts. A component that also derives from
// Contact2DListener is told when a contact of a collider on its object begins. The world
// collects the contacts that begin during a physics step and calls the listeners after the
// step, so a callback may destroy, disable or move anything. Only enabled components of
// active objects are told, and none whose object is being destroyed.
#include "platform/math/vector.h"

namespace adv {

class Collider2D;

struct Collision2D {
  Collider2D& other;  // the collider met
  Collider2D& own;    // the collider of the listener's object
  // The other body's velocity relative to the own body's, when the contact began.
  Vector2 relativeVelocity;
};

class Contact2DListener {
 public:
  virtual ~Contact2DListener() = default;
  // A contact began in which one of the two colliders is a trigger.
  virtual void onTriggerEnter2D(Collider2D& other) {}
  // Two solid colliders began to touch.
  virtual void onCollisionEnter2D(const Collision2D& collision) {}
};

}  // namespace adv
