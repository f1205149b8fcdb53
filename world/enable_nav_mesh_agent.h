#pragma once
// Lets state machines switch the navigation agent of its own object off, or read where that
// agent is heading. Both tolerate an object without an agent.
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/scene/component.h"

namespace adv {

template <class T>
class TypeBuilder;

class EnableNavMeshAgent : public Component {
  ADV_COMPONENT(EnableNavMeshAgent, "EnableNavMeshAgent")
 public:
  // Disables the agent; nothing here enables it again.
  void disable();
  // The agent's destination, or (0, 0, 0) without an agent.
  Vector3 getDestination() const;

  void onStart() override;
  static void reflect(TypeBuilder<EnableNavMeshAgent>& type);

 private:
  Ref<NavMeshAgent> agent_;
};

}  // namespace adv
