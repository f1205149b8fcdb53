#pragma once
// The 3-D physics world of a scene: every live collider, on Bullet's collision world (no
// dynamics), and the ray casts against them. Get it with scene.service<PhysicsWorld>().
//
// Keeping in step: the world brings each collision object up to date with its collider's
// object (world position, rotation, lossy scale) and fields before the physics steps,
// before the updates and at the end of every frame; only colliders that changed are
// touched. Layers, trigger flags and enabled states are read when a query runs. A query
// made after moving an object within the same phase sees the old place unless
// syncTransforms() is called first.
//
// Ray casts:
//   - hit colliders on the layers of `layerMask` (bit n = layer n); by default every layer
//     but "Ignore Raycast" (2);
//   - report hits at a distance from 0 to `maxDistance` inclusive; `maxDistance` may be
//     infinite; a negative or NaN distance, or a ray with a zero or non-finite direction or
//     a non-finite origin, hits nothing;
//   - do not hit a box or sphere that the ray starts inside; meshes are hit from both sides;
//   - hit trigger colliders unless told otherwise (`queriesHitTriggers`, or the per-call
//     QueryTriggers);
//   - report the nearest hit per collider; equal distances keep the order in which the
//     colliders joined the world.
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/math/math.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/raycast_hit.h"
#include "platform/scene/scene.h"

namespace adv {

class Collider;

class PhysicsWorld : public SceneService {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;

  // Whether queries hit trigger colliders when the call does not say.
  bool queriesHitTriggers = true;

  // The nearest hit, or none.
  std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance = kInfinity,
                                    uint32_t layerMask = kDefaultRaycastLayers,
                                    QueryTriggers triggers = QueryTriggers::UseWorldSetting);
  // Every collider the ray hits, nearest first.
  std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance = kInfinity,
                                     uint32_t layerMask = kDefaultRaycastLayers,
                                     QueryTriggers triggers = QueryTriggers::UseWorldSetting);
  // The same into `out` (replacing what it held), for callers that keep a buffer.
  void raycastAll(const Ray& ray, float maxDistance, std::vector<RaycastHit>& out,
                  uint32_t layerMask = kDefaultRaycastLayers,
                  QueryTriggers triggers = QueryTriggers::UseWorldSetting);

  // Brings every collision object up to date now.
  void syncTransforms();
  // Colliders in the world (live ones).
  size_t colliderCount() const;

  void physicsStep() override { syncTransforms(); }
  void beforeUpdate() override { syncTransforms(); }
  void endOfFrame() override { syncTransforms(); }

 private:
  friend class Collider;
  void add(Collider& collider);
  void remove(Collider& collider);
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace adv
