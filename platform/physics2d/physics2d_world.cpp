/*
 * Mirrors a scene's registered bodies and colliders into a Box2D world, steps it and reports new
 * contacts. Registration only lists a component; its Box2D objects are made or corrected at the
 * next step, bodies first because colliders attach to them. The synced map ties both directions
 * together: write-back stores the resulting pose there, so a later difference means that something
 * other than the simulation moved the object. Contacts are queued during the step and delivered
 * once the world is idle again.
 */
#include "platform/physics2d/physics2d_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "platform/log/log.h"
#include "platform/loop/time.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/contact2d_listener.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/scene/scene_object.h"

namespace adv {

namespace {

// A placement in the x-y plane: position and the angle about z in degrees.
struct Pose {
  float x = 0, y = 0, angle = 0;
  bool operator==(const Pose&) const = default;
};

// followTransform and writeBack both read through here, so an untouched transform compares exactly
// equal to its stored pose.
Pose readPose(const Transform& t) {
  Vector3 p = t.position();
  return {p.x, p.y, t.eulerAngles().z};
}

b2BodyType toBox2d(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
    default:
      return b2_dynamicBody;
  }
}

// The shape in world units: sizes follow the object's scale, mirroring included.
Shape2D scaled(Shape2D s, Vector3 scale) {
  // Sizes take the magnitude of the scale and offsets keep its sign. With scale (-2, 3), size (2,
  // 1) becomes (4, 3) and offset (1, 0) becomes (-2, 0). A circle takes the larger factor and
  // stays round: radius 0.5 becomes 1.5.
  Vector2 k{std::fabs(scale.x), std::fabs(scale.y)};
  s.size = {s.size.x * k.x, s.size.y * k.y};
  s.radius *= std::max(k.x, k.y);
  s.offset = {s.offset.x * scale.x, s.offset.y * scale.y};
  return s;
}

// NaN fails the comparisons with 0, and infinity fails the finite checks.
bool usable(const Shape2D& s) {
  if (!isFinite(s.offset)) return false;
  if (s.kind == Shape2D::Kind::Circle) return s.radius > 0 && std::isfinite(s.radius);
  return s.size.x > 0 && s.size.y > 0 && isFinite(s.size);
}

bool negative(const Shape2D& s) {
  return s.kind == Shape2D::Kind::Circle ? s.radius < 0 : (s.size.x < 0 || s.size.y < 0);
}

// Wakes every body whose fixtures overlap the given box.
class WakeOverlapping : public b2QueryCallback {
 public:
  bool ReportFixture(b2Fixture* fixture) override {
    fixture->GetBody()->SetAwake(true);
    return true;
  }
};

}  // namespace

struct Physics2DWorld::Impl : b2ContactListener {
  // Holds references, not raw pointers, because an earlier callback may destroy either collider
  // before this entry is delivered.
  struct Began {
    Ref<Collider2D> a, b;
    bool trigger;
    Vector2 velocityA, velocityB;
  };

  explicit Impl(Scene& s) : scene(s), world(b2Vec2(0, -9.81f)) { world.SetContactListener(this); }

  Scene& scene;
  b2World world;
  std::vector<Rigidbody2D*> bodies;
  std::vector<Collider2D*> colliders;
  std::unordered_map<const b2Body*, Pose> synced;  // the transform pose each body was last given
  std::vector<Began> began;

  // Box2D calls this in the middle of a step, when bodies must not be created or destroyed, so it
  // only records. Velocities are copied now because later solving may change them.
  void BeginContact(b2Contact* contact) override {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    auto* a = reinterpret_cast<Collider2D*>(fa->GetUserData().pointer);
    auto* b = reinterpret_cast<Collider2D*>(fb->GetUserData().pointer);
    b2Vec2 va = fa->GetBody()->GetLinearVelocity(), vb = fb->GetBody()->GetLinearVelocity();
    began.push_back({a, b, fa->IsSensor() || fb->IsSensor(), {va.x, va.y}, {vb.x, vb.y}});
  }

  b2Body* createBody(b2BodyType type, Pose pose) {
    b2BodyDef def;
    def.type = type;
    def.position.Set(pose.x, pose.y);
    def.angle = pose.angle * kDeg2Rad;
    b2Body* body = world.CreateBody(&def);
    // Recording the pose makes a followTransform right after creation do nothing.
    synced[body] = pose;
    return body;
  }

  // Box2D frees a body's fixtures with it, so colliders still pointing at them are cleared first.
  // Only listed colliders are found; one already taken off the list must have gone through
  // destroyFixture.
  void destroyBody(b2Body* body) {
    for (Collider2D* c : colliders)
      if (c->host_ == body) c->fixture_ = nullptr, c->host_ = nullptr;
    synced.erase(body);
    world.DestroyBody(body);
  }

  void destroyFixture(Collider2D& c) {
    if (c.fixture_) c.host_->DestroyFixture(c.fixture_);
    c.fixture_ = nullptr;
    c.host_ = nullptr;
  }

  // After a body changed (moved, switched on, got a shape): it and whatever sleeps under it
  // must look at their contacts again.
  void wake(b2Body* body) {
    body->SetAwake(true);
    WakeOverlapping query;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
      for (int i = 0; i < f->GetShape()->GetChildCount(); ++i)
        world.QueryAABB(&query, f->GetAABB(i));
  }

  // Teleports the body only if the transform differs from the stored pose. Motion written back by
  // the last step therefore does not count as a move, while a script setting a new position does.
  void followTransform(b2Body* body, const Transform& t) {
    Pose pose = readPose(t);
    Pose& last = synced[body];
    if (pose == last) return;
    last = pose;
    body->SetTransform({pose.x, pose.y}, pose.angle * kDeg2Rad);
    wake(body);
  }

  // The body is created at its first step and starts with the velocity kept in the component.
  // Box2D setters run only on a difference, since a change of type, for one, discards the body's
  // contacts.
  void syncBody(Rigidbody2D& rb) {
    b2BodyType type = toBox2d(rb.bodyType);
    if (!rb.body_) {
      rb.body_ = createBody(type, readPose(rb.transform()));
      rb.body_->SetLinearVelocity({rb.velocity_.x, rb.velocity_.y});
    }
    b2Body* body = rb.body_;
    bool changed = false;
    if (body->GetType() != type) body->SetType(type), changed = true;
    if (body->IsEnabled() != rb.simulated) body->SetEnabled(rb.simulated), changed = true;
    if (std::isfinite(rb.gravityScale) && body->GetGravityScale() != rb.gravityScale)
      body->SetGravityScale(rb.gravityScale);
    if (body->IsFixedRotation() != rb.freezeRotation) body->SetFixedRotation(rb.freezeRotation);
    if (changed && body->IsEnabled()) wake(body);
    followTransform(body, rb.transform());
    // Force is cleared for every body type, so a push on a kinematic body is dropped and not saved
    // for when it turns dynamic.
    if (rb.force_ != Vector2{}) {
      if (type == b2_dynamicBody) body->ApplyForceToCenter({rb.force_.x, rb.force_.y}, true);
      rb.force_ = {};
    }
  }

  // Chooses the body to attach to, then rebuilds the fixture only if something it was made from
  // has changed. Needs syncBody to have run for the object's Rigidbody2D; without a body there,
  // the collider gets a static one that follows its transform.
  void syncCollider(Collider2D& c) {
    Rigidbody2D* rb = c.attachedRigidbody();
    b2Body* host = rb ? rb->body_ : nullptr;
    // A Rigidbody2D has appeared since the last step, so the collider's own static body gives way
    // to it.
    if (host && c.ownBody_) {
      destroyFixture(c);
      destroyBody(std::exchange(c.ownBody_, nullptr));
    }
    if (!host) {
      if (!c.ownBody_) c.ownBody_ = createBody(b2_staticBody, readPose(c.transform()));
      host = c.ownBody_;
      followTransform(host, c.transform());
    }
    Shape2D local = c.shape();
    Shape2D shape = scaled(local, c.transform().lossyScale());
    // builtShape_ is in world units, so a change of the object's scale also forces a rebuild.
    if (c.fixture_ && (c.host_ != host || c.builtShape_ != shape || c.builtTrigger_ != c.isTrigger))
      destroyFixture(c);
    if (c.fixture_) return;
    if (!usable(shape)) {
      if (negative(local) && !c.warned_)
        engineLog().warningf("{} on {}: a negative size takes no part in contacts", c.typeName(),
                             c.sceneObject().path());
      // Keeps the warning from repeating at every step; a usable size arms it again.
      c.warned_ = true;
      return;
    }
    c.warned_ = false;
    b2PolygonShape box;
    b2CircleShape circle;
    b2FixtureDef def;
    if (shape.kind == Shape2D::Kind::Circle) {
      circle.m_p.Set(shape.offset.x, shape.offset.y);
      circle.m_radius = shape.radius;
      def.shape = &circle;
    } else {
      // SetAsBox takes half extents: a 4 by 3 box passes 2 and 1.5.
      box.SetAsBox(shape.size.x / 2, shape.size.y / 2, {shape.offset.x, shape.offset.y}, 0);
      def.shape = &box;
    }
    def.density = 1;
    def.friction = 0.4f;
    def.isSensor = c.isTrigger;
    // BeginContact reads this pointer back, so the fixture must be gone before the collider is;
    // remove sees to that.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    // CreateFixture clones the shape, so the local box and circle may go out of scope.
    c.fixture_ = host->CreateFixture(&def);
    c.host_ = host;
    c.builtShape_ = shape;
    c.builtTrigger_ = c.isTrigger;
    wake(host);
  }

  // Moved bodies carry their transforms along (the depth z and the turns about x and y stay).
  void writeBack(Rigidbody2D& rb) {
    b2Body* body = rb.body_;
    if (body->GetType() == b2_staticBody || !body->IsEnabled() || !body->IsAwake()) return;
    Transform& t = rb.transform();
    b2Vec2 p = body->GetPosition();
    Vector3 position = t.position();
    t.setPosition({p.x, p.y, position.z});
    // fmod keeps the sign: -450 degrees gives -90, then 270.
    float angle = std::fmod(body->GetAngle() * kRad2Deg, 360.0f);
    if (angle < 0) angle += 360;
    Vector3 euler = t.eulerAngles();
    // The difference is measured the short way round: 359.9 against 0.1 gives 359.8, hence 0.2.
    // Tiny differences leave the rotation unwritten.
    float turn = std::fabs(angle - euler.z);
    if (std::min(turn, 360 - turn) > 1e-4f) t.setEulerAngles({euler.x, euler.y, angle});
    // Reads the transform back instead of storing the body's values, as rounding could otherwise
    // look like an outside move next step.
    synced[body] = readPose(t);
  }

  static bool leaving(const Component& c) {
    if (c.destroyPending()) return true;
    for (const SceneObject* o = &c.sceneObject(); o; o = o->parent())
      if (o->destroyPending()) return true;
    return false;
  }

  // Hands a contact to the listeners on `own`'s object. The list is taken first: callbacks may
  // add or remove components. A listener that is being destroyed hears nothing more.
  void deliver(Collider2D& own, Ref<Collider2D> other, bool trigger, Vector2 relativeVelocity) {
    std::vector<Ref<Component>> listeners;
    for (auto& comp : own.sceneObject().components())
      if (dynamic_cast<Contact2DListener*>(comp.get())) listeners.emplace_back(comp.get());
    Ref<Collider2D> self(&own);
    for (auto& ref : listeners) {
      Component* comp = ref.get();
      // Checked again before each call, because the previous listener may have disabled or
      // destroyed any of these.
      if (!comp || !comp->isActiveAndEnabled() || leaving(*comp) || !other || !self) continue;
      auto* listener = dynamic_cast<Contact2DListener*>(comp);
      if (trigger)
        listener->onTriggerEnter2D(*other);
      else
        listener->onCollisionEnter2D({*other, *self, relativeVelocity});
    }
  }

  void dispatch() {
    std::vector<Began> events;
    events.swap(began);
    for (auto& e : events) {
      // With a moving at (3, 0) and b at rest, a's listeners get (-3, 0) and b's get (3, 0). The
      // second test is needed because the first delivery may destroy either collider.
      if (e.a && e.b) deliver(*e.a, e.b, e.trigger, e.velocityB - e.velocityA);
      if (e.a && e.b) deliver(*e.b, e.a, e.trigger, e.velocityA - e.velocityB);
    }
  }
};

Physics2DWorld::Physics2DWorld(Scene& scene) : impl_(std::make_unique<Impl>(scene)) {}

Physics2DWorld::~Physics2DWorld() = default;

Vector2 Physics2DWorld::gravity() const {
  b2Vec2 g = impl_->world.GetGravity();
  return {g.x, g.y};
}

void Physics2DWorld::setGravity(Vector2 g) {
  if (isFinite(g)) impl_->world.SetGravity({g.x, g.y});
}

void Physics2DWorld::physicsStep() {
  Impl& w = *impl_;
  for (Rigidbody2D* rb : w.bodies) w.syncBody(*rb);
  for (Collider2D* c : w.colliders) w.syncCollider(*c);
  w.world.Step(Time::kFixedDeltaTime, 8, 3);
  for (Rigidbody2D* rb : w.bodies) w.writeBack(*rb);
  // Comes last because callbacks may add or remove components, which would upset the loops over
  // the lists above.
  w.dispatch();
}

void Physics2DWorld::add(Rigidbody2D& body) {
  impl_->bodies.push_back(&body);
}

void Physics2DWorld::remove(Rigidbody2D& rb) {
  std::erase(impl_->bodies, &rb);
  if (!rb.body_) return;
  b2Vec2 v = rb.body_->GetLinearVelocity();
  // Saved so that syncBody can give it to the new body if the component is enabled again.
  rb.velocity_ = {v.x, v.y};
  impl_->destroyBody(std::exchange(rb.body_, nullptr));
}

void Physics2DWorld::add(Collider2D& collider) {
  impl_->colliders.push_back(&collider);
}

void Physics2DWorld::remove(Collider2D& c) {
  std::erase(impl_->colliders, &c);
  // Must precede destroyBody, which no longer finds this collider in the list. A Rigidbody2D's
  // body stays and loses only this fixture.
  impl_->destroyFixture(c);
  if (c.ownBody_) impl_->destroyBody(std::exchange(c.ownBody_, nullptr));
}

}  // namespace adv
