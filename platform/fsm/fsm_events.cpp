/*
 * Stamps each send once with its name, sender and current event data, then hands that same record
 * to every receiver. Event data edited by a receiver's actions therefore goes with later events,
 * not with the one being delivered.
 */
#include "platform/fsm/fsm_events.h"

#include "platform/fsm/fsm.h"
#include "platform/fsm/fsm_runtime.h"
#include "platform/fsm/fsm_scene.h"
#include "platform/scene/scene.h"

namespace adv {
namespace {

FsmEventInfo stamp(std::string_view event, Fsm* sender) {
  FsmRuntime& runtime = fsmRuntime();
  return {std::string(event), sender ? sender : &runtime.defaultSender(), runtime.eventData()};
}

void collect(const SceneObject& object, bool includeDescendants, std::vector<Fsm*>& out) {
  for (auto& c : object.components())
    if (auto* f = dynamic_cast<Fsm*>(c.get())) out.push_back(f);
  if (!includeDescendants) return;
  for (const SceneObject* child : object.children()) collect(*child, true, out);
}

}  // namespace

std::vector<Fsm*> fsmsOf(const SceneObject& object, bool includeDescendants) {
  std::vector<Fsm*> out;
  collect(object, includeDescendants, out);
  return out;
}

Fsm* findFsm(const SceneObject& object, std::string_view name) {
  for (auto& c : object.components())
    if (auto* f = dynamic_cast<Fsm*>(c.get()); f && f->name() == name) return f;
  return nullptr;
}

void sendEventToObject(SceneObject& object, std::string_view event, bool includeDescendants,
                       Fsm* sender) {
  // Receivers are gathered first: their actions may move or add objects while it runs.
  std::vector<Ref<Fsm>> targets;
  for (Fsm* f : fsmsOf(object, includeDescendants)) targets.emplace_back(f);
  // Returning before the stamp means that a send with no receivers never creates the default
  // sender.
  if (targets.empty()) return;
  const FsmEventInfo info = stamp(event, sender);
  // An earlier receiver's actions may have destroyed this one; its Ref then gives null and it is
  // skipped.
  for (auto& t : targets)
    if (Fsm* f = t.get()) f->receive(info);
}

void broadcastEvent(Scene& scene, std::string_view event, Fsm* sender) {
  const FsmEventInfo info = stamp(event, sender);
  // State machines created by a receiver during the walk don't get this event.
  scene.service<FsmDirectory>().forEach([&](Fsm& f) { f.receive(info); });
}

}  // namespace adv
