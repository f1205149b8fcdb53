/*
 * Turns pointer clicks into destinations for a navigation agent and reports its arrival to the
 * clicked object. The click method finds its destination by ray cast, click2 by scaling a screen
 * rectangle onto the ground's bounds, and onUpdate then watches the agent. They meet in
 * clickObject, which click sets or clears and click2 leaves alone. The agent and the rectangle
 * come from onStart, which has to run first.
 */
#include "world/map_clicker.h"

#include "platform/camera/main_camera.h"
#include "platform/debug/debug_lines.h"
#include "platform/events/pointer_event_data.h"
#include "platform/fsm/fsm_events.h"
#include "platform/log/log.h"
#include "platform/physics/physics_world.h"
#include "platform/reflect/field_checks.h"
#include "platform/reflect/type_registry.h"
#include "platform/reflect/value.h"
#include "platform/scene/scene.h"

namespace adv {

void MapClicker::reflect(TypeBuilder<MapClicker>& type) {
  type.summary("Click-to-walk over the navigation mesh; \"quit\" to the clicked object on arrival.")
      .looksForTag(std::string(kInteractiveTag))
      .sends(kArrivalEvent, "to the state machines on the clicked object, once, on arrival")
      .field("debug", &MapClicker::debug)
      .field("theCamera", &MapClicker::theCamera)
      .field("projector", &MapClicker::projector)
      .field("ground", &MapClicker::ground)
      .field("navPlayer", &MapClicker::navPlayer)
      .field("layerMask", &MapClicker::layerMask)
      .field("clickObject", &MapClicker::clickObject)
      .field("enterDistance", &MapClicker::enterDistance, checks::notNegative)
      .field("distance", &MapClicker::distance, checks::notNegative)
      .op("click", &MapClicker::click)
      // As content calls it: a call list has no pointer event to hand over, and click2 does
      // not read it anyway.
      .op("click2", std::function([](MapClicker& c) { c.click2(PointerEventData{}); }));
}

void MapClicker::onStart() {
  rectT_ = getComponent<RectTransform>();
  // Looked up once: assigning another navPlayer later does not change the agent until onStart runs
  // again.
  agent_ = navPlayer ? navPlayer->getComponent<NavMeshAgent>() : nullptr;
}

void MapClicker::click() {
  Camera* camera = theCamera.get();
  if (!camera) return;
  // On a touch screen the tap is the pointer.
  Vector2 mouse = scene().input().pointerPosition();
  // Without a main camera there is no display ratio to correct for.
  Camera* main = mainCamera(scene());
  Vector3 point{mouse.x, mouse.y, 0};
  if (main)
    point = aspectCorrectedScreenPoint(point, static_cast<float>(camera->pixelWidth()),
                                       static_cast<float>(camera->pixelHeight()), main->aspect(),
                                       bili_);
  ray_ = camera->screenPointToRay(point);

  auto found = scene().service<PhysicsWorld>().raycast(ray_, kMaxClickDistance, layerMask);
  if (!found) return;
  hit_ = found;

  SceneObject* object = found->object.get();
  const bool interactive = object && object->compareTag(kInteractiveTag);
  // An interactive object is approached at its origin, the same point onUpdate measures the
  // arrival distance to.
  Vector3 destination = interactive ? object->transform().position() : found->point;
  clickObject = interactive ? object : nullptr;

  NavMeshAgent* agent = agent_.get();
  // By now clickObject is already updated, so a click made while the agent is disabled still
  // changes what onUpdate watches.
  if (!agent || !agent->isActiveAndEnabled()) return;
  agent->setDestination(destination);

  if (debug)
    scene().service<DebugLines>().drawLine(ray_.origin, found->point, Color(1, 0, 0, 1),
                                           kDebugLineSeconds);
}

void MapClicker::click2(const PointerEventData&) {
  RectTransform* rect = rectT_.get();
  MeshRenderer* drawn = ground.get();
  NavMeshAgent* agent = agent_.get();
  if (!rect || !drawn || !agent) {
    engineLog().warningf(
        "{}#MapClicker.click2: needs its own RectTransform, a ground and a "
        "player with a NavMeshAgent",
        sceneObject().path());
    return;
  }
  const Rect r = rect->rect();
  // Both sizes are divisors below; the negated form also turns away a size that is not a number.
  if (!(r.width > 0) || !(r.height > 0)) {
    engineLog().warningf("{}#MapClicker.click2: the map rectangle has no area",
                         sceneObject().path());
    return;
  }
  const Vector2 mouse = scene().input().pointerPosition();
  const Screen& screen = scene().screen();
  const float sw = static_cast<float>(screen.width);
  const float sh = static_cast<float>(screen.height);
  const Vector3 size = drawn->bounds().size();
  // The rectangle's left edge lies at sw - r.width. With sw 1000, width 200 and size.x 50, a
  // pointer at x 850 is a quarter of the way across: 0.25 * 50 - 25 = -12.5. Nothing is clamped,
  // so a pointer left of 800 gives a point beyond the ground's edge.
  const Vector3 destination{((mouse.x - (sw - r.width)) / r.width) * size.x + size.x * -0.5f, 0,
                            ((mouse.y - (sh - r.height)) / r.height) * size.z + size.z * -0.5f};
  engineLog().log(describe(Value(destination)));
  if (agent->isActiveAndEnabled()) agent->setDestination(destination);
}

void MapClicker::onUpdate() {
  SceneObject* target = clickObject.get();
  if (!target) {
    action_ = false;
    return;
  }
  NavMeshAgent* agent = agent_.get();
  if (!agent || !agent->isActiveAndEnabled() || agent->pathPending()) return;
  if (agent->remainingDistance() > agent->stoppingDistance) return;
  if (action_) return;
  // Within stopping distance the agent may still be gliding along its path; arrival waits until it
  // stands still.
  if (agent->hasPath() && agent->velocity().sqrMagnitude() != 0) return;

  distance = Vector3::distance(agent->transform().position(), target->transform().position());
  // The limit is inclusive: at the default 0.8, an agent resting 0.9 away reports nothing and is
  // measured again next frame.
  if (distance > enterDistance) return;
  // Leaves action_ unset, so a state machine that appears on the target later can still get the
  // event.
  if (fsmsOf(*target, false).empty()) return;
  // Marked before sending, so that a state machine reacting to "quit" by clicking again
  // cannot have the same arrival reported twice.
  action_ = true;
  sendEventToObject(*target, kArrivalEvent, false);
}

}  // namespace adv
