/*
 * Looks up the navigation agent once at start; both ops then go through that stored reference and
 * check it on each call.
 */
#include "world/enable_nav_mesh_agent.h"

#include "platform/reflect/type_registry.h"
#include "platform/scene/scene_object.h"

namespace adv {

void EnableNavMeshAgent::reflect(TypeBuilder<EnableNavMeshAgent>& type) {
  type.summary("Switches its object's navigation agent off; reads its destination.")
      .needs<NavMeshAgent>()
      .op("disable", &EnableNavMeshAgent::disable)
      .op("getDestination", &EnableNavMeshAgent::getDestination);
}

void EnableNavMeshAgent::onStart() {
  agent_ = getComponent<NavMeshAgent>();
}

void EnableNavMeshAgent::disable() {
  if (NavMeshAgent* agent = agent_.get()) agent->setEnabled(false);
}

Vector3 EnableNavMeshAgent::getDestination() const {
  NavMeshAgent* agent = agent_.get();
  // A caller cannot tell a missing agent from one heading to the world origin.
  return agent ? agent->destination() : Vector3{};
}

}  // namespace adv
