/*
 * Reads the scene afresh on each call and turns it into display lines, keeping nothing in between.
 * The object under the pointer comes first, with a line for each of its components, followed by
 * the state machines and the global variables. Services are looked up without being created, and a
 * part whose service is absent is left out.
 */
#include "apps/live_state_overlay.h"

#include <fmt/format.h>

#include "platform/scene_files/content_context.h"
#include "platform/scene_files/scene_dump.h"
#include "platform/fsm/fsm.h"
#include "platform/fsm/fsm_scene.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/events/event_system.h"
#include "platform/events/scene_raycast.h"

namespace adv {

namespace {

constexpr size_t kMaxValue = 60;

std::string shortened(std::string text) {
  // The dots count towards the limit: a 75-byte text keeps its first 57 bytes and ends up 60 long.
  if (text.size() > kMaxValue) text = text.substr(0, kMaxValue - 3) + "...";
  return text;
}

// What the pointer events would go to, without making an event system where there is none.
SceneObject* objectUnder(Scene& scene, Vector2 pointer) {
  // An existing event system is asked first, so its own raycast decides; the direct raycast below
  // is used only without one.
  if (EventSystem* events = scene.findService<EventSystem>()) return events->raycast(pointer).object.get();
  std::vector<RaycastResult> hits;
  std::vector<RaycastHit> scratch;
  raycastSceneObjects(scene, pointer, hits, scratch);
  // Relies on the raycast putting the hit that counts first in the list; no hit gives null, shown
  // as "nothing".
  return hits.empty() ? nullptr : hits.front().object.get();
}

// "name value, name value" of variables.
std::string variablesText(const FsmVariables& variables) {
  std::string out;
  // The separator depends on the text so far, so only the first variable goes without a comma.
  for (auto& v : variables.all())
    out += fmt::format("{}{} {}", out.empty() ? "" : ", ", v->name(),
                       shortened(valueToOrderedJson(v->value(), &v->type()).dump()));
  return out;
}

std::string componentLine(const Component& c, const TypeRegistry& types) {
  auto dumped = dumpComponent(c, types);
  std::string line = fmt::format("  {}{}", c.typeName(), c.enabled() ? "" : " (disabled)");
  std::string fields;
  for (auto& [name, value] : dumped.items()) {
    // Both are already told by the start of the line, as in "  Mover (disabled): speed 2, loop
    // true".
    if (name == "type" || name == "enabled") continue;
    fields += fmt::format("{}{} {}", fields.empty() ? "" : ", ", name, shortened(value.dump()));
  }
  return fields.empty() ? line : line + ": " + fields;
}

}  // namespace

std::vector<std::string> liveStateLines(Scene& scene, Vector2 pointer, const TypeRegistry& types) {
  std::vector<std::string> lines;
  SceneObject* under = objectUnder(scene, pointer);
  lines.push_back(fmt::format("pointer {:g}, {:g}: {}", pointer.x, pointer.y,
                              under ? under->path() : "nothing"));
  if (under)
    for (auto& c : under->components()) lines.push_back(componentLine(*c, types));

  // Gathered apart from the output so that the heading can be left out when there is nothing to
  // list; globals alone are enough to bring it in.
  std::vector<std::string> machines;
  if (auto* directory = scene.findService<FsmDirectory>())
    directory->forEach([&](Fsm& fsm) {
      const std::string& state = fsm.currentStateName();
      // With a variable the finished line reads like "  Room/Door#Fsm:lock: Open (tries 2)";
      // without variables the brackets are dropped.
      std::string line = fmt::format("  {}#Fsm:{}: {}", fsm.sceneObject().path(), fsm.name(),
                                     state.empty() ? "(not started)" : state);
      std::string values = variablesText(fsm.variables());
      machines.push_back(values.empty() ? line : line + " (" + values + ")");
    });
  // The null test must stay ahead of the size test, since the scene may have no globals service.
  if (auto* globals = scene.findService<FsmGlobals>(); globals && globals->variables().size())
    machines.push_back("  globals: " + variablesText(globals->variables()));
  if (!machines.empty()) {
    lines.push_back("state machines:");
    lines.insert(lines.end(), machines.begin(), machines.end());
  }
  return lines;
}

}  // namespace adv
