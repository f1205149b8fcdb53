#include "platform/physics2d/register_physics2d_types.h"

#include <cmath>

#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/reflect/field_checks.h"
#include "platform/reflect/type_registry.h"

namespace adv {

namespace {

template <class T>
void colliderFields(TypeBuilder<T>& b) {
  b.field("isTrigger", static_cast<bool T::*>(&Collider2D::isTrigger))
      .field("offset", static_cast<Vector2 T::*>(&Collider2D::offset),
             checks::finite);
}

FieldInfo velocityField() {
  FieldInfo f;
  f.name = "velocity";
  f.type = ValueCodec<Vector2>::type();
  f.get = [](const Object& o) { return Value(static_cast<const Rigidbody2D&>(o).velocity()); };
  f.set = [](Object& o, const Value& v) -> Result<void> {
    Vector2 velocity;
    if (auto r = ValueCodec<Vector2>::from(v, velocity); !r) return r;
    if (!checks::finite(velocity).empty()) return fail("velocity must be finite");
    static_cast<Rigidbody2D&>(o).setVelocity(velocity);
    return {};
  };
  return f;
}

}  // namespace

void registerPhysics2dTypes(TypeRegistry& registry) {
  registry.component<Rigidbody2D>()
      .summary("A body of the 2-D physics world: dynamic, kinematic or static.")
      .field("bodyType", &Rigidbody2D::bodyType)
      .field("simulated", &Rigidbody2D::simulated)
      .field("gravityScale", &Rigidbody2D::gravityScale, checks::finite)
      .field("freezeRotation", &Rigidbody2D::freezeRotation)
      .rawField(velocityField())
      .op("addForce", &Rigidbody2D::addForce, {"force"});

  auto box = registry.component<BoxCollider2D>();
  box.summary("A box shape of the 2-D physics world, or a trigger area.")
      .field("size", &BoxCollider2D::size, [](const Vector2& s) -> std::string {
        if (!checks::finite(s).empty()) return "size must be finite";
        return s.x < 0 || s.y < 0 ? "size must not be negative" : "";
      });
  colliderFields(box);

  auto circle = registry.component<CircleCollider2D>();
  circle.summary("A circle shape of the 2-D physics world, or a trigger area.")
      .field("radius", &CircleCollider2D::radius, [](const float& r) -> std::string {
        return r >= 0 && std::isfinite(r) ? "" : "radius must not be negative";
      });
  colliderFields(circle);
}

}  // namespace adv
