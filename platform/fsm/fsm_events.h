#pragma once
// Sending events to state machines. Without a sender, the runtime's default sender stands
// in; the runtime's current event data goes with every event. An event reaches a state
// machine only while it is enabled and its object active; one it has no transition for is
// ignored.
//   Fsm::sendEvent          one state machine
//   sendEventToObject       the state machines on an object, optionally with those of all
//                           its descendants (depth-first, the object first, each object's
//                           state machines in component order)
//   broadcastEvent          every state machine of the scene, in the order they were created
#include <string_view>
#include <vector>

namespace adv {

class Fsm;
class Scene;
class SceneObject;

void sendEventToObject(SceneObject& object, std::string_view event, bool includeDescendants,
                       Fsm* sender = nullptr);
void broadcastEvent(Scene& scene, std::string_view event, Fsm* sender = nullptr);

// The state machines on an object (and, on request, its descendants), in delivery order.
std::vector<Fsm*> fsmsOf(const SceneObject& object, bool includeDescendants);
// The first state machine on the object with that name, or nullptr.
Fsm* findFsm(const SceneObject& object, std::string_view name);

}  // namespace adv
