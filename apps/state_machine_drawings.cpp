/*
 * Loads scenes one at a time, records their state machines in one shared FsmCoverage, adds
 * coverage reports to it, and turns each machine it then holds into a StateMachineDrawing. Start
 * states and states flagged as unreachable are gathered on the side in SceneFacts, under the same
 * key of object path and machine name. Scenes are read before the drawings are made, because
 * reading fills both the coverage and the facts. The first failure ends the work, and no drawings
 * are returned.
 */
#include "apps/state_machine_drawings.h"

#include <map>
#include <set>
#include <utility>

#include "analysis/scene_check.h"
#include "analysis/scene_inventory.h"
#include "analysis/warning_kinds.h"
#include "apps/scene_environment.h"
#include "platform/scene_files/json_text.h"
#include "platform/scene_files/scene_loader.h"
#include "platform/fsm/fsm.h"
#include "platform/fsm/fsm_coverage.h"
#include "platform/scene/scene.h"

namespace adv {
namespace {

using MachineKey = std::pair<std::string, std::string>;  // object path, name

struct SceneFacts {
  // Shared by all the scenes: if two of them hold a machine with the same path and name, the later
  // start replaces the earlier one, while their flagged states add up.
  std::map<MachineKey, std::string> starts;
  std::set<std::pair<MachineKey, std::string>> flagged;  // unreachable states by the check
};

Result<void> readScene(const std::string& file, const TypeRegistry& types, FsmCoverage& coverage,
                       SceneFacts& facts) {
  // Declared before the scene is loaded, so it is destroyed after the scene.
  SceneEnvironment environment({file, "", 0, ""}, {}, PlayerPrefs::inMemory());
  auto loaded = loadSceneFile(file, types);
  if (!loaded) return fail(loaded.error());
  Scene& scene = **loaded;
  // The check names a state machine by its object and component place.
  std::map<std::pair<std::string, std::string>, MachineKey> byPlace;
  scene.forEachObject([&](SceneObject& o) {
    for (auto& c : o.components())
      if (auto* fsm = dynamic_cast<const Fsm*>(c.get())) {
        coverage.see(*fsm);
        MachineKey key{o.path(), fsm->name()};
        if (const FsmState* start = fsm->startState()) facts.starts[key] = start->name();
        Place place = placeOf(*fsm);
        byPlace[{place.at, place.component}] = key;
      }
  });
  try {
    for (const Finding& f : checkScene(scene, types, file))
      if (f.kind == warnings::kUnreachableState)
        if (auto it = byPlace.find({f.at, f.component}); it != byPlace.end())
          facts.flagged.insert({it->second, f.name});
  } catch (const std::exception& e) {
    // An exception from the check becomes an error naming the scene, so the caller has one kind of
    // failure to handle.
    return fail(file + ": checking failed: " + e.what());
  }
  return {};
}

StateMachineDrawing drawingOf(const FsmCoverage::Machine& m, bool counted, const SceneFacts& facts) {
  StateMachineDrawing d;
  d.object = m.object;
  d.name = m.name;
  d.counted = counted;
  MachineKey key{m.object, m.name};
  // A machine without an entry keeps an empty start, and its states then simply follow by name.
  if (auto it = facts.starts.find(key); it != facts.starts.end()) d.start = it->second;
  // The start state first, then the others by name, as the coverage keeps them.
  auto addState = [&](const std::string& name, const FsmCoverage::State& s) {
    d.states.push_back({name, s.entered, facts.flagged.count({key, name}) > 0});
    for (const auto& t : s.transitions) d.transitions.push_back({name, t.event, t.to, t.taken});
  };
  if (auto it = m.states.find(d.start); it != m.states.end()) addState(it->first, it->second);
  for (const auto& [name, s] : m.states)
    if (name != d.start) addState(name, s);
  // Global transitions leave from no particular state, which the empty source name marks.
  for (const auto& t : m.globalTransitions) d.transitions.push_back({"", t.event, t.to, t.taken});
  return d;
}

}  // namespace

Result<std::vector<StateMachineDrawing>> stateMachineDrawings(const DrawingSources& sources,
                                                              const TypeRegistry& types) {
  FsmCoverage coverage;
  SceneFacts facts;
  {
    // While the scope lasts, a state machine tells the coverage when it goes with its scene.
    FsmCoverageScope reading(coverage);
    for (const std::string& file : sources.scenes)
      if (auto r = readScene(file, types, coverage, facts); !r) return fail(r.error());
  }
  std::vector<nlohmann::json> reports = sources.coverage;
  for (const std::string& file : sources.coverageFiles) {
    auto report = readJsonFile(file);
    if (!report) return fail(report.error());
    reports.push_back(std::move(*report));
  }
  for (size_t i = 0; i < reports.size(); ++i)
    if (auto merged = coverage.merge(reports[i]); !merged) {
      // In-memory reports come first in the list, so the index tells where a report came from.
      // With 2 in memory, i = 3 is coverageFiles[1], and i = 0 is called "coverage report 1".
      std::string name =
          i >= sources.coverage.size() ? sources.coverageFiles[i - sources.coverage.size()]
                                       : "coverage report " + std::to_string(i + 1);
      return fail(name + ": " + merged.error());
    }
  // One report is enough to mark every drawing as counted, also a machine that no report mentions.
  const bool counted = !reports.empty();
  std::vector<StateMachineDrawing> out;
  for (const auto& [key, machine] : coverage.machines())
    out.push_back(drawingOf(machine, counted, facts));
  return out;
}

}  // namespace adv
