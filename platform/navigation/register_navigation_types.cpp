#include "platform/navigation/register_navigation_types.h"

#include <cmath>

#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/navigation_section.h"
#include "platform/reflect/field_checks.h"
#include "platform/reflect/type_registry.h"

namespace adv {

namespace {

FieldInfo destinationField() {
  FieldInfo f;
  f.name = "destination";
  f.type = ValueCodec<Vector3>::type();
  f.get = [](const Object& o) { return Value(static_cast<const NavMeshAgent&>(o).destination()); };
  f.set = [](Object& o, const Value& v) -> Result<void> {
    Vector3 target;
    if (auto r = ValueCodec<Vector3>::from(v, target); !r) return r;
    return static_cast<NavMeshAgent&>(o).requestDestination(target);
  };
  return f;
}

}  // namespace

void registerNavigationTypes(TypeRegistry& registry) {
  registry.addSceneSection("navigation", &loadNavigationSection);

  registry.component<NavMeshAgent>()
      .summary("Walks its object over the scene's navigation mesh to a destination.")
      .field("speed", &NavMeshAgent::speed, checks::notNegative)
      .field("acceleration", &NavMeshAgent::acceleration, checks::notNegative)
      .field("angularSpeed", &NavMeshAgent::angularSpeed, checks::notNegative)
      .field("stoppingDistance", &NavMeshAgent::stoppingDistance, checks::notNegative)
      .field("radius", &NavMeshAgent::radius, checks::positive)
      .field("height", &NavMeshAgent::height, checks::positive)
      .field("updateRotation", &NavMeshAgent::updateRotation)
      .rawField(destinationField())
      .property<bool>(
          "isStopped", [](const NavMeshAgent& a) { return a.isStopped(); },
          [](NavMeshAgent& a, bool v) { a.setIsStopped(v); })
      .property<bool>("pathPending", [](const NavMeshAgent& a) { return a.pathPending(); })
      .property<bool>("hasPath", [](const NavMeshAgent& a) { return a.hasPath(); })
      .property<float>("remainingDistance",
                       [](const NavMeshAgent& a) { return a.remainingDistance(); })
      .property<Vector3>("velocity", [](const NavMeshAgent& a) { return a.velocity(); })
      .property<bool>("isOnNavMesh", [](const NavMeshAgent& a) { return a.isOnNavMesh(); })
      .op("setDestination", &NavMeshAgent::setDestination, {"target"})
      .op("warp", &NavMeshAgent::warp, {"position"})
      .op("resetPath", &NavMeshAgent::resetPath);
}

}  // namespace adv
