/*
 * State machine actions that resolve a target object, look up one component on it and act on that
 * component, or do nothing when either is absent. The simulation switch does its work once on
 * entering and finishes; the other two put theirs in onRun and leave the timing and repetition to
 * RepeatingAction. Targets and components are looked up afresh on each run, so no pointer is kept
 * between runs.
 */
#include "world/actions/body_actions.h"

#include "platform/fsm/action_builder.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/scene/scene_object.h"

namespace adv {

void Rigidbody2DSetSimulated::reflect(TypeBuilder<Rigidbody2DSetSimulated>& type) {
  type.summary("Makes the target's two-dimensional body take part in physics, or not.")
      .param("sceneObject", &Rigidbody2DSetSimulated::sceneObject)
      .param("on", &Rigidbody2DSetSimulated::on, false);
}

void Rigidbody2DSetSimulated::onEnter() {
  if (SceneObject* o = resolve(sceneObject))
    if (auto* body = o->getComponent<Rigidbody2D>()) body->simulated = on.value();
  // Outside the checks, so a missing target or body still ends the action instead of holding it
  // open.
  finish();
}

void AddForce2dPlus::reflect(TypeBuilder<AddForce2dPlus>& type) {
  type.summary("Looks up the target's two-dimensional body; applies no force.")
      .param("sceneObject", &AddForce2dPlus::sceneObject)
      .param("forceMode", &AddForce2dPlus::forceMode)
      .param("atPosition", &AddForce2dPlus::atPosition)
      .param("angle", &AddForce2dPlus::angle)
      .param("power", &AddForce2dPlus::power)
      .base<RepeatingAction>();
}

void AddForce2dPlus::onRun() {
  if (SceneObject* o = resolve(sceneObject)) (void)o->getComponent<Rigidbody2D>();
}

void NavMeshAgentGetDestination::reflect(TypeBuilder<NavMeshAgentGetDestination>& type) {
  type.summary("Writes where the target's navigation agent is heading.")
      .param("agent", &NavMeshAgentGetDestination::agent)
      .output("vector", &NavMeshAgentGetDestination::vector)
      .output("x", &NavMeshAgentGetDestination::x)
      .output("y", &NavMeshAgentGetDestination::y)
      .output("z", &NavMeshAgentGetDestination::z)
      .base<RepeatingAction>();
}

void NavMeshAgentGetDestination::onRun() {
  SceneObject* o = resolve(agent);
  auto* a = o ? o->getComponent<NavMeshAgent>() : nullptr;
  // Without an agent the outputs keep their earlier values; they are not set to zero.
  if (!a) return;
  // Read once, so the whole vector and its three components agree.
  const Vector3 d = a->destination();
  vector.set(d);
  x.set(d.x);
  y.set(d.y);
  z.set(d.z);
}

}  // namespace adv
