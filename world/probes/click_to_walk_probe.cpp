/*
 * Casts a ray under the pointer and turns a mouse press over a hit into a destination for the
 * agent that onStart looked up. The ray and the hit are refreshed before the button is tested, so
 * lastRay and lastHit follow the pointer between clicks too. Without a camera both keep their
 * earlier values.
 */
#include "world/probes/click_to_walk_probe.h"

#include "platform/debug/debug_lines.h"
#include "platform/log/log.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics_world.h"
#include "platform/reflect/field_checks.h"
#include "platform/reflect/type_registry.h"
#include "platform/reflect/value.h"
#include "platform/scene/scene.h"

namespace adv {

void ClickToWalkProbe::reflect(TypeBuilder<ClickToWalkProbe>& type) {
  type.summary("On a mouse press, sends the player to the point under the pointer and logs it.")
      .field("navPlayer", &ClickToWalkProbe::navPlayer)
      .field("theCamera", &ClickToWalkProbe::theCamera)
      .field("origin", &ClickToWalkProbe::origin, checks::finite);
}

void ClickToWalkProbe::onStart() {
  agent_ = navPlayer ? navPlayer->getComponent<NavMeshAgent>() : nullptr;
}

void ClickToWalkProbe::onUpdate() {
  Camera* camera = theCamera.get();
  if (!camera) return;
  Vector2 mouse = scene().input().mousePosition();
  ray_ = camera->screenPointToRay({mouse.x, mouse.y, 0});
  hit_ = scene().service<PhysicsWorld>().raycast(ray_, kMaxProbeDistance, kDefaultRaycastLayers);
  if (!hit_) return;
  if (!scene().input().getMouseButtonDown(0)) return;

  // Without a navigation agent there is nobody to send: the click does nothing.
  NavMeshAgent* agent = agent_.get();
  if (!agent) return;
  // A hit at (5, 0, 3) with origin (1, 0, 1) sends the agent to (4, 0, 2), while the debug line
  // still ends at the hit itself.
  const Vector3 destination = hit_->point - origin;
  agent->setDestination(destination);
  scene().service<DebugLines>().drawLine(ray_.origin, hit_->point, Color(1, 0, 0, 1));
  engineLog().log(describe(Value(hit_->point)) + " " + describe(Value(destination)));
}

}  // namespace adv
