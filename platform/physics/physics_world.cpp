#include "platform/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/collider.h"
#include "platform/physics/internal/collider_shape.h"
#include "platform/scene/scene_object.h"

namespace adv {

// A collider's entry in the world.
struct PhysicsBody {
  Collider* collider = nullptr;
  std::unique_ptr<ColliderShape> shape;
  btCollisionObject object;
  ColliderPose pose;
  uint64_t order = 0;  // when it joined the world: breaks ties between equal distances
  size_t index = 0;    // in Impl::bodies
  bool inWorld = false;
};

namespace {

btDefaultCollisionConstructionInfo smallPools() {
  // No contacts are ever computed: the pools for them can stay tiny.
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 16;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 16;
  return info;
}

bool finite(const btVector3& v) {
  return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z());
}

ColliderPose poseOf(const Collider& c) {
  const Transform& t = c.transform();
  return {t.position(), t.rotation(), t.lossyScale()};
}

struct Candidate {
  ShapeHit hit;
  const PhysicsBody* body;
};

// The join order makes this a total order, which std::sort needs because it is not stable: two
// hits at distance 5 with orders 2 and 7 come out as 2, 7.
bool nearer(const Candidate& a, const Candidate& b) {
  if (a.hit.distance != b.hit.distance) return a.hit.distance < b.hit.distance;
  return a.body->order < b.body->order;
}

// Runs the exact shape test on every collider whose bounds the ray crosses.
struct RayCollector : btBroadphaseRayCallback {
  RayCollector(const btVector3& from, const btVector3& direction, double length, uint32_t mask,
               bool hitTriggers, bool nearestOnly, std::vector<Candidate>& hits)
      : from(from),
        direction(direction),
        limit(length),
        mask(mask),
        hitTriggers(hitTriggers),
        nearestOnly(nearestOnly),
        hits(hits) {
    for (int i = 0; i < 3; ++i) {
      // Bullet's bounds test multiplies by the inverse direction, so a zero component gets a huge
      // value instead of a division by zero. Direction (0, -1, 0) gives signs (0, 1, 0).
      m_rayDirectionInverse[i] = direction[i] == 0 ? BT_LARGE_FLOAT : 1 / direction[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0;
    }
  }

  bool process(const btBroadphaseProxy* proxy) override {
    auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    auto* body = static_cast<const PhysicsBody*>(object->getUserPointer());
    const Collider& c = *body->collider;
    // Layer and trigger flag are read from the collider itself, so changing them needs no refresh.
    if (!layerInMask(c.sceneObject().layer(), mask)) return true;
    if (c.isTrigger && !hitTriggers) return true;
    Candidate candidate{{}, body};
    if (!body->shape->raycast(from, direction, limit, candidate.hit)) return true;
    if (!nearestOnly) {
      hits.push_back(candidate);
    } else if (hits.empty() || nearer(candidate, hits[0])) {
      hits.assign(1, candidate);
      // Later shapes need only look this far. After a hit at 8 and then one at 5, the limit is 5;
      // a tie at the limit is still settled by nearer().
      limit = candidate.hit.distance;
    }
    return true;
  }

  btVector3 from, direction;
  double limit;
  uint32_t mask;
  bool hitTriggers, nearestOnly;
  std::vector<Candidate>& hits;  // filled in, kept by the world between casts
};

}  // namespace

struct PhysicsWorld::Impl {
  Impl() : configuration(smallPools()) {}
  ~Impl() {
    // Bullet's world keeps raw pointers to these objects and visits the remaining ones when it is
    // destroyed. `bodies` is declared after `world` and so dies first, which is why the objects
    // must leave here.
    for (auto& body : bodies)
      if (body->inWorld) world.removeCollisionObject(&body->object);
  }

  // Brings one body up to date; `force` refits it even when nothing seems to have changed.
  // Without `moved`, no transform has changed since the body's pose was last read.
  void refresh(PhysicsBody& body, bool force, bool moved = true) {
    const Collider& c = *body.collider;
    ColliderPose pose = moved ? poseOf(c) : body.pose;
    bool shapeChanged = !body.shape->matches(c);
    if (!force && !shapeChanged && pose == body.pose) return;
    if (shapeChanged) {
      takeOut(body);
      body.shape = c.makeShape();
    }
    body.pose = pose;
    btCollisionShape* shape = body.shape->bulletShape();
    if (!shape || !pose.finite()) return takeOut(body);
    btTransform placed = body.shape->place(pose);
    btVector3 lo, hi;
    shape->getAabb(placed, lo, hi);
    // Non-finite bounds (a NaN size, an overflowing scale) would spoil the broadphase tree.
    if (!finite(lo) || !finite(hi)) return takeOut(body);
    body.object.setWorldTransform(placed);
    if (body.inWorld) {
      world.updateSingleAabb(&body.object);
    } else {
      body.object.setCollisionShape(shape);
      world.addCollisionObject(&body.object);
      body.inWorld = true;
    }
  }

  void takeOut(PhysicsBody& body) {
    if (!body.inWorld) return;
    world.removeCollisionObject(&body.object);
    body.inWorld = false;
  }

  // The hits, nearest first, in a buffer that the next cast reuses.
  const std::vector<Candidate>& cast(const Ray& ray, float maxDistance, uint32_t mask,
                                     bool hitTriggers, bool nearestOnly) {
    castHits.clear();
    btVector3 from = toBt(ray.origin);
    btVector3 direction = toBt(ray.direction);
    // Written as a negated comparison so that a NaN distance is refused along with negative ones.
    if (!finite(from) || !finite(direction) || !(maxDistance >= 0)) return castHits;
    double length = direction.length();
    if (length == 0) return castHits;
    // With a unit direction, hit distances are in world units whatever the length of the ray's
    // direction.
    direction /= length;
    if (std::none_of(bodies.begin(), bodies.end(), [](auto& b) { return b->inWorld; }))
      return castHits;
    // An infinite ray ends just beyond the bounds of everything in the world.
    btVector3 lo, hi;
    broadphase.getBroadphaseAabb(lo, hi);
    // Distance to the centre of the bounds plus half their diagonal covers every point inside.
    // From (0, 0, -10), with bounds from -1 to 1 on each axis, the reach is 10 + 1.73 + 1 = 12.73.
    double reach = (from - (lo + hi) * 0.5).length() + ((hi - lo) * 0.5).length() + 1;
    double limit = std::min(static_cast<double>(maxDistance), reach);
    // The collector gets the exact limit and only the broadphase gets the stretched one, so a
    // shape hit past the maximum distance is still refused.
    RayCollector collector(from, direction, limit, mask, hitTriggers, nearestOnly, castHits);
    // The broadphase leaves out bounds that the segment only touches at its end: reach a hair
    // further so that a hit at exactly the maximum distance counts.
    collector.m_lambda_max = limit * (1 + 1e-12) + 1e-9;
    broadphase.rayTest(from, from + direction * collector.m_lambda_max, collector);
    std::sort(castHits.begin(), castHits.end(), nearer);
    return castHits;
  }

  std::vector<Candidate> castHits;

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btCollisionWorld world{&dispatcher, &broadphase, &configuration};
  std::vector<std::unique_ptr<PhysicsBody>> bodies;
  uint64_t nextOrder = 0;
  // The placement and hierarchy stamps of the last sync (0: none yet).
  uint64_t syncedAtPlacement = 0, syncedAtHierarchy = 0;
};

PhysicsWorld::PhysicsWorld(Scene&) : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() {
  // Colliders can outlive the world, so their back pointers are cleared before the bodies go.
  for (auto& body : impl_->bodies) body->collider->body_ = nullptr;
}

void PhysicsWorld::add(Collider& collider) {
  if (collider.body_) return;
  auto body = std::make_unique<PhysicsBody>();
  body->collider = &collider;
  body->order = impl_->nextOrder++;
  body->index = impl_->bodies.size();
  body->shape = collider.makeShape();
  // RayCollector::process() finds its way from a broadphase proxy back to the body through this
  // pointer.
  body->object.setUserPointer(body.get());
  body->object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
  collider.body_ = body.get();
  impl_->bodies.push_back(std::move(body));
  // Forced, because a collider whose pose equals the default one would look unchanged and never
  // enter the collision world.
  impl_->refresh(*impl_->bodies.back(), true);
}

void PhysicsWorld::remove(Collider& collider) {
  PhysicsBody* body = collider.body_;
  if (!body) return;
  collider.body_ = nullptr;
  impl_->takeOut(*body);
  auto& bodies = impl_->bodies;
  size_t index = body->index;
  // The last body fills the gap, so removal takes constant time: removing index 1 of 4 moves the
  // body at 3 to 1 and renumbers it. Ties are unaffected, since `order` stays with the body.
  std::swap(bodies[index], bodies.back());
  bodies[index]->index = index;
  bodies.pop_back();
}

void PhysicsWorld::syncTransforms() {
  // While no transform's local values and no parent have changed, every pose is the one
  // read last (a body added since read its own): only the colliders' fields need a look.
  Impl& m = *impl_;
  const uint64_t placement = Transform::placementStamp();
  const uint64_t hierarchy = SceneObject::hierarchyStamp();
  const bool moved = placement != m.syncedAtPlacement || hierarchy != m.syncedAtHierarchy;
  m.syncedAtPlacement = placement;
  m.syncedAtHierarchy = hierarchy;
  for (auto& body : m.bodies) m.refresh(*body, false, moved);
}

size_t PhysicsWorld::colliderCount() const {
  return impl_->bodies.size();
}

namespace {
RaycastHit toHit(const Ray& ray, const Candidate& c) {
  // Distances were measured along the unit direction, so it is normalized again here. cast() has
  // already refused a zero direction.
  btVector3 direction = toBt(ray.direction).normalized();
  RaycastHit hit;
  hit.point = fromBt(toBt(ray.origin) + direction * c.hit.distance);
  hit.normal = fromBt(c.hit.normal);
  hit.distance = static_cast<float>(c.hit.distance);
  hit.collider = c.body->collider;
  hit.object = &c.body->collider->sceneObject();
  return hit;
}

bool hitsTriggers(QueryTriggers triggers, bool worldSetting) {
  return triggers == QueryTriggers::UseWorldSetting ? worldSetting : triggers == QueryTriggers::Hit;
}
}  // namespace

std::optional<RaycastHit> PhysicsWorld::raycast(const Ray& ray, float maxDistance,
                                                uint32_t layerMask, QueryTriggers triggers) {
  const auto& hits =
      impl_->cast(ray, maxDistance, layerMask, hitsTriggers(triggers, queriesHitTriggers), true);
  if (hits.empty()) return std::nullopt;
  return toHit(ray, hits.front());
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(const Ray& ray, float maxDistance,
                                                 uint32_t layerMask, QueryTriggers triggers) {
  std::vector<RaycastHit> out;
  raycastAll(ray, maxDistance, out, layerMask, triggers);
  return out;
}

void PhysicsWorld::raycastAll(const Ray& ray, float maxDistance, std::vector<RaycastHit>& out,
                              uint32_t layerMask, QueryTriggers triggers) {
  const auto& hits =
      impl_->cast(ray, maxDistance, layerMask, hitsTriggers(triggers, queriesHitTriggers), false);
  out.clear();
  out.reserve(hits.size());
  // `hits` refers to the shared buffer, so the conversion has to finish before another cast
  // starts.
  for (auto& c : hits) out.push_back(toHit(ray, c));
}

}  // namespace adv
