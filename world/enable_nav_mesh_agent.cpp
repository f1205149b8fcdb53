#include "world/enable_nav_mesh_agent.h"

#include "platform/scene/scene_object.h"

namespace adv {

void EnableNavMeshAgent::onStart() {
  agent_ = getComponent<NavMeshAgent>();
}

void EnableNavMeshAgent::disable() {
  if (NavMeshAgent* agent = agent_.get()) agent->setEnabled(false);
}

Vector3 EnableNavMeshAgent::getDestination() const {
  NavMeshAgent* agent = agent_.get();
  return agent ? agent->destination() : Vector3{};
}

}  // namespace adv
