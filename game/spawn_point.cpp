/*
 * Compares a global string with this entrance's name once, at the start, and moves the player here
 * on a match.
 */
#include "game/spawn_point.h"

#include "game/global_values.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/transform.h"
#include "platform/text/utf.h"

namespace adv {

void SpawnPoint::reflect(TypeBuilder<SpawnPoint>& type) {
  type.summary("Puts the player here at the start when a global string names this entrance.")
      .field("global", &SpawnPoint::global)
      .role(FieldRole::VariableRead)
      .field("entrance", &SpawnPoint::entrance)
      .field("player", &SpawnPoint::player);
}

void SpawnPoint::onStart() {
  SceneObject* who = player.get();
  // A missing global reads as empty text, so an unnamed entrance would match it; that case is
  // ruled out first.
  if (!who || entrance.empty()) return;
  if (reading_.readText(*this, global) != utf8ToUtf16(entrance)) return;
  const Vector3 here = transform().position();
  // When the agent is absent, disabled or cannot warp, the transform is moved instead.
  if (NavMeshAgent* agent = who->getComponent<NavMeshAgent>(); agent && agent->isActiveAndEnabled())
    if (agent->warp(here)) return;
  who->transform().setPosition(here);
}

}  // namespace adv
