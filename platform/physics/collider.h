#pragma once
// Base of the 3-D colliders. A live collider (enabled, on an object active in the hierarchy)
// belongs to its scene's PhysicsWorld, which keeps its collision object in step with the
// object's world position, rotation, lossy scale and layer. Disabling the collider,
// deactivating its object or destroying it takes it out of the world.
//
// A collider is solid or a trigger (`isTrigger`); there is no dynamics, so the difference
// only matters to queries, which hit triggers unless told otherwise (see PhysicsWorld).
#include <memory>

#include "platform/scene/component.h"

namespace adv {

class ColliderShape;
struct PhysicsBody;
template <class T>
class TypeBuilder;

class Collider : public Component {
 public:
  bool isTrigger = false;

  // The shape the world builds from the collider's current fields. Called again whenever
  // `shapeMatches` reports that the fields changed.
  virtual std::unique_ptr<ColliderShape> makeShape() const = 0;

  // isTrigger: the content field of every collider.
  static void reflect(TypeBuilder<Collider>& type);

 protected:
  void onEnable() final;
  void onDisable() final;

 private:
  friend class PhysicsWorld;
  PhysicsBody* body_ = nullptr;  // set while the collider is in the world
};

}  // namespace adv
