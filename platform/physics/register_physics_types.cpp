#include "platform/physics/register_physics_types.h"

#include "platform/content/content_context.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/sphere_collider.h"
#include "platform/reflect/type_registry.h"

namespace adv {
namespace {

// A mesh field whose content form is checked, together with the other mesh fields, once the
// whole component has been read.
template <class M, class Get, class Set>
FieldInfo meshField(std::string name, Get get, Set set) {
  FieldInfo f;
  f.name = std::move(name);
  f.type = ValueCodec<M>::type();
  f.get = [get](const Object& o) {
    return ValueCodec<M>::to(get(static_cast<const MeshCollider&>(o)));
  };
  f.set = [set](Object& o, const Value& v) -> Result<void> {
    M m{};
    auto r = ValueCodec<M>::from(v, m);
    if (!r) return r;
    set(static_cast<MeshCollider&>(o), std::move(m));
    return {};
  };
  f.loadJson = [type = f.type, setValue = f.set](Object& o, const nlohmann::json& json,
                                                 ContentContext& context) -> Result<void> {
    auto value = context.valueFromJson(json, type);
    if (!value) return fail(value.error());
    auto r = setValue(o, *value);
    if (!r) return r;
    Ref<MeshCollider> collider(&static_cast<MeshCollider&>(o));
    context.defer(
        [collider]() -> Result<void> { return collider ? collider->validate() : Result<void>{}; });
    return {};
  };
  return f;
}

// The trigger flag, declared on the base, as a member of the registered type.
template <class T>
bool T::*isTriggerOf() {
  return &T::isTrigger;
}

}  // namespace

void registerPhysicsTypes(TypeRegistry& registry) {
  registry.component<BoxCollider>()
      .summary("A box collider for ray casts: size and center in local units.")
      .field("isTrigger", isTriggerOf<BoxCollider>())
      .field("size", &BoxCollider::size)
      .field("center", &BoxCollider::center);
  registry.component<SphereCollider>()
      .summary("A sphere collider for ray casts: radius and center in local units.")
      .field("isTrigger", isTriggerOf<SphereCollider>())
      .field("radius", &SphereCollider::radius)
      .field("center", &SphereCollider::center);
  registry.component<MeshCollider>()
      .summary("A triangle-mesh collider: vertices and triangles, or a box shorthand.")
      .field("isTrigger", isTriggerOf<MeshCollider>())
      .rawField(meshField<Vector3>(
          "box", [](const MeshCollider& m) { return m.box(); },
          [](MeshCollider& m, Vector3 v) { m.setBox(v); }))
      .rawField(meshField<std::vector<Vector3>>(
          "vertices", [](const MeshCollider& m) { return m.vertices(); },
          [](MeshCollider& m, std::vector<Vector3> v) { m.setVertices(std::move(v)); }))
      .rawField(meshField<std::vector<int>>(
          "triangles", [](const MeshCollider& m) { return m.triangles(); },
          [](MeshCollider& m, std::vector<int> v) { m.setTriangles(std::move(v)); }));
}

}  // namespace adv
