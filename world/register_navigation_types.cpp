/*
 * Describes the click-to-walk, walking, following and rotation components to the type registry.
 * Plain fields and methods are bound by member pointer; where the C++ type or signature does not
 * suit content, a lambda converts in between, as for the layer mask, the speed and click2.
 * registerWorldNavigationTypes runs the two private helpers on the one registry it is given.
 */
#include <cstdint>
#include <span>

#include "platform/core/wording.h"
#include "platform/reflect/type_registry.h"
#include "platform/ui/pointer_event_data.h"
#include "world/calculate_velocity.h"
#include "world/camera_follower.h"
#include "world/enable_nav_mesh_agent.h"
#include "world/follower.h"
#include "world/map_clicker.h"
#include "world/nav_speed_animator.h"
#include "world/register_world_types.h"
#include "world/rotate.h"

namespace adv {
namespace {

// click2 as content calls it: a call list has no pointer event to hand over, and the
// operation does not read it anyway.
OperationInfo click2Operation() {
  // Filled in by hand because the method takes an event parameter that would otherwise show up as
  // an argument for the caller to supply.
  OperationInfo o;
  o.name = "click2";
  o.call = [](Object& target, std::span<const Value> args) -> Result<Value> {
    // A wrong count comes back as a failed Result and the clicker is not touched: one argument
    // gives an error for "click2" with 0 expected and 1 received.
    if (!args.empty()) return fail(argumentCountError("click2", 0, args.size()));
    // The cast is unchecked. It holds because this operation is attached only to the MapClicker
    // description below; attaching it to another type would make it undefined behaviour.
    static_cast<MapClicker&>(target).click2(PointerEventData{});
    return Value();
  };
  return o;
}

void registerMapClickTypes(TypeRegistry& registry) {
  // The layerMask casts keep the bit pattern both ways: -1 is stored as 0xFFFFFFFF and reads back
  // as -1.
  registry.component<MapClicker>()
      .summary("Click-to-walk over the navigation mesh; \"quit\" to the clicked object on arrival.")
      .field("debug", &MapClicker::debug)
      .field("theCamera", &MapClicker::theCamera)
      .field("projector", &MapClicker::projector)
      .field("ground", &MapClicker::ground)
      .field("navPlayer", &MapClicker::navPlayer)
      // A layer mask is 32 bits; content writes it as an int (-1: every layer).
      .property<int>(
          "layerMask", [](const MapClicker& c) { return static_cast<int>(c.layerMask); },
          [](MapClicker& c, int mask) { c.layerMask = static_cast<uint32_t>(mask); })
      .field("clickObject", &MapClicker::clickObject)
      .field("enterDistance", &MapClicker::enterDistance)
      .field("distance", &MapClicker::distance)
      .op("click", &MapClicker::click)
      .rawOp(click2Operation());
  registry.component<EnableNavMeshAgent>()
      .summary("Switches its object's navigation agent off; reads its destination.")
      .op("disable", &EnableNavMeshAgent::disable)
      .op("getDestination", &EnableNavMeshAgent::getDestination);
}

void registerWalkTypes(TypeRegistry& registry) {
  // The speed is computed by a method, so it is exposed through a getter without a setter, while
  // velocity and direction are bound directly as fields.
  registry.component<NavSpeedAnimator>()
      .summary("Feeds the agent's speed and four-way facing to the animator; plays footsteps.")
      .field("on", &NavSpeedAnimator::on)
      .field("animator", &NavSpeedAnimator::animator)
      .field("velocity", &NavSpeedAnimator::velocity)
      .field("direction", &NavSpeedAnimator::direction)
      .property<float>("speed", [](const NavSpeedAnimator& c) { return c.speed(); })
      .op("stop", &NavSpeedAnimator::stop)
      .op("setDirectionFource", &NavSpeedAnimator::setDirectionFource, {"d"});
  registry.component<CameraFollower>()
      .summary("Follows an object in x and z inside a dead zone and within bounds.")
      .field("player", &CameraFollower::player)
      .field("offSet", &CameraFollower::offSet)
      .field("min", &CameraFollower::min)
      .field("max", &CameraFollower::max)
      .field("xDistance", &CameraFollower::xDistance)
      .field("zDistance", &CameraFollower::zDistance);
  registry.component<Follower>()
      .summary("Keeps its object at another object's world position.")
      .field("obj", &Follower::obj);
  registry.component<CalculateVelocity>()
      .summary("Measures its object's velocity over the last frame.")
      .field("velocity", &CalculateVelocity::velocity);
  // The rate is a compile-time constant in Rotate, not a field, so this text must be changed by
  // hand along with kDegreesPerSecond.
  registry.component<Rotate>().summary("Turns its object about y at 100 degrees per second.");
}

}  // namespace

void registerWorldNavigationTypes(TypeRegistry& registry) {
  registerMapClickTypes(registry);
  registerWalkTypes(registry);
}

}  // namespace adv
