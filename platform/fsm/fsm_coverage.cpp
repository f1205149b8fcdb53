/*
 * Records which states and transitions of state machines were used, and how often. Records sit in
 * machines_ under object path and name, while seen_ maps a live Fsm to its record so that the key
 * is built once. The entered and took calls count, and readStructure adds unused states and
 * transitions with a count of zero, which is what lets totals and report tell what was missed.
 * merge adds the counts of an earlier report to the same records. Since seen_ points into
 * machines_, records must keep their address when others are added.
 */
#include "platform/fsm/fsm_coverage.h"

#include <tuple>

#include <fmt/format.h>

#include "platform/fsm/fsm.h"
#include "platform/scene/scene_object.h"

namespace adv {
namespace {

// Event and target together identify a transition; its origin is the list it sits in. The pointer
// leads into the vector and holds only until the list grows.
FsmCoverage::Transition* findTransition(std::vector<FsmCoverage::Transition>& list,
                                        std::string_view event, std::string_view to) {
  for (auto& t : list)
    if (t.event == event && t.to == to) return &t;
  return nullptr;
}

// Adds with a count of zero and leaves a known transition alone, so reading the same structure
// again never resets or doubles a count.
void addTransition(std::vector<FsmCoverage::Transition>& list, const FsmTransition& t) {
  if (!findTransition(list, t.event, t.target->name()))
    list.push_back({t.event, t.target->name(), 0});
}

FsmCoverage::State& stateNamed(FsmCoverage::Machine& m, std::string_view name) {
  auto it = m.states.find(name);
  if (it == m.states.end()) it = m.states.emplace(std::string(name), FsmCoverage::State{}).first;
  return it->second;
}

// A transition not yet in the list is added first, for instance one created after the machine was
// last read or one known only from a merged report. `times` lets merge add a whole count at once.
void count(std::vector<FsmCoverage::Transition>& list, std::string_view event, std::string_view to,
           uint64_t times = 1) {
  FsmCoverage::Transition* t = findTransition(list, event, to);
  if (!t) t = &list.emplace_back(FsmCoverage::Transition{std::string(event), std::string(to), 0});
  t->taken += times;
}

// A null `from` marks a global transition and is written as JSON null, the form merge expects
// back.
nlohmann::ordered_json transitionJson(const std::string* from, const FsmCoverage::Transition& t,
                                      bool withCount) {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  j["from"] = from ? nlohmann::ordered_json(*from) : nlohmann::ordered_json(nullptr);
  j["event"] = t.event;
  j["to"] = t.to;
  if (withCount) j["taken"] = t.taken;
  return j;
}

}  // namespace

// The path and name are taken when an Fsm is first seen; renaming or moving it later does not
// change its record while it stays in seen_. Two Fsms with the same path and name share one
// record, and their counts add up.
FsmCoverage::Machine& FsmCoverage::machineOf(const Fsm& fsm) {
  if (auto it = seen_.find(&fsm); it != seen_.end()) return *it->second;
  std::pair<std::string, std::string> key{fsm.sceneObject().path(), fsm.name()};
  auto [it, added] = machines_.try_emplace(key);
  Machine& m = it->second;
  if (added) {
    m.object = key.first;
    m.name = key.second;
  }
  seen_.emplace(&fsm, &m);
  // Runs for an existing record too, because another Fsm with the same key may bring states the
  // record does not have yet.
  readStructure(fsm, m);
  return m;
}

// Only ever adds: a state or transition once recorded stays, even if the Fsm no longer has it.
void FsmCoverage::readStructure(const Fsm& fsm, Machine& m) {
  for (auto& s : fsm.states()) {
    State& state = stateNamed(m, s->name());
    for (auto& t : s->transitions()) addTransition(state.transitions, t);
  }
  for (auto& t : fsm.globalTransitions()) addTransition(m.globalTransitions, t);
}

void FsmCoverage::entered(const Fsm& fsm, const FsmState& state) {
  ++stateNamed(machineOf(fsm), state.name()).entered;
}

// Follows the order in which events are matched: the state's own transitions come before the
// global ones. If "quit" is both in Idle and global, taking it from Idle counts for Idle. A null
// `from` counts as global.
void FsmCoverage::took(const Fsm& fsm, const FsmState* from, std::string_view event,
                       const FsmState& to) {
  Machine& m = machineOf(fsm);
  if (from && from->transitionFor(event))
    count(stateNamed(m, from->name()).transitions, event, to.name());
  else
    count(m.globalTransitions, event, to.name());
}

// machineOf reads the structure only on first sight, so the second reading picks up what was added
// to a known Fsm since.
void FsmCoverage::see(const Fsm& fsm) {
  readStructure(fsm, machineOf(fsm));
}

// Reads the structure a last time, so the Fsm must still have its states and its scene object. The
// entry then goes, as a later Fsm could get the same address and would be counted in this record;
// the counts themselves stay in machines_.
void FsmCoverage::destroyed(const Fsm& fsm) {
  see(fsm);
  seen_.erase(&fsm);
}

// Uses only the address and reads nothing from the Fsm. If it is seen again, its key is built anew
// from its path and name at that time.
void FsmCoverage::forget(const Fsm& fsm) {
  seen_.erase(&fsm);
}

// Takes only "entered" and "taken" from each machine; the totals and the unreached and untaken
// lists follow from these and are not read.
Result<void> FsmCoverage::merge(const nlohmann::json& report) {
  using nlohmann::json;
  auto isText = [](const json& j, const char* key) {
    return j.contains(key) && j[key].is_string();
  };
  // find on a json that is not an object returns end(), so it may come before the is_object test.
  auto machines = report.find("stateMachines");
  if (!report.is_object() || machines == report.end() || !machines->is_array())
    return fail("not a coverage report: no \"stateMachines\" list");
  // Checked whole first, so that a bad report adds nothing.
  for (const json& m : *machines) {
    // Each contains test must stand before its [] access, because [] on a const json requires the
    // key to exist.
    if (!m.is_object() || !isText(m, "object") || !isText(m, "name") || !m.contains("entered") ||
        !m["entered"].is_object() || !m.contains("taken") || !m["taken"].is_array())
      return fail(
          "not a coverage report: a state machine without its object, name, states "
          "and transitions");
    // Negative and fractional counts such as -1 or 2.5 fail here, so the get<uint64_t> calls below
    // convert without loss.
    for (auto& [state, n] : m["entered"].items())
      if (!n.is_number_unsigned())
        return fail("not a coverage report: a state count of " + n.dump());
    for (const json& t : m["taken"])
      if (!t.is_object() || !isText(t, "event") || !isText(t, "to") || !t.contains("from") ||
          !(t["from"].is_null() || t["from"].is_string()) || !t.contains("taken") ||
          !t["taken"].is_number_unsigned())
        return fail("not a coverage report: a transition without from, event, to and count");
  }
  for (const json& m : *machines) {
    std::pair<std::string, std::string> key{m["object"], m["name"]};
    auto [it, added] = machines_.try_emplace(key);
    Machine& machine = it->second;
    if (added) std::tie(machine.object, machine.name) = key;
    // Counts add up: 3 here and 2 in the report give 5. A state with count 0 is still added, so it
    // enters the totals as unreached.
    for (auto& [state, n] : m["entered"].items())
      stateNamed(machine, state).entered += n.get<uint64_t>();
    for (const json& t : m["taken"]) {
      auto& list = t["from"].is_null()
                       ? machine.globalTransitions
                       : stateNamed(machine, t["from"].get<std::string>()).transitions;
      count(list, t["event"].get_ref<const std::string&>(), t["to"].get_ref<const std::string&>(),
            t["taken"].get<uint64_t>());
    }
  }
  return {};
}

// Counts distinct states and transitions, not visits: a state entered 3 times and one never
// entered give 1 of 2 reached. A global transition counts once per machine, however many states it
// was taken from.
FsmCoverage::Totals FsmCoverage::totals() const {
  Totals t;
  auto add = [&](const std::vector<Transition>& list) {
    for (auto& tr : list) {
      ++t.transitions;
      if (tr.taken > 0) ++t.transitionsTaken;
    }
  };
  for (auto& [key, m] : machines_) {
    for (auto& [name, s] : m.states) {
      ++t.states;
      if (s.entered > 0) ++t.statesReached;
      add(s.transitions);
    }
    add(m.globalTransitions);
  }
  return t;
}

std::string FsmCoverage::summary() const {
  Totals t = totals();
  return fmt::format("states {}/{}, transitions {}/{}", t.statesReached, t.states,
                     t.transitionsTaken, t.transitions);
}

nlohmann::ordered_json FsmCoverage::report() const {
  using nlohmann::ordered_json;
  // The key differs by use: {"reached": 3, "total": 5} for states, {"taken": 4, "total": 9} for
  // transitions.
  auto part = [](const char* key, size_t reached, size_t total) {
    ordered_json j = ordered_json::object();
    j[key] = reached;
    j["total"] = total;
    return j;
  };
  Totals t = totals();
  ordered_json out = ordered_json::object();
  out["states"] = part("reached", t.statesReached, t.states);
  out["transitions"] = part("taken", t.transitionsTaken, t.transitions);
  ordered_json list = ordered_json::array();
  for (auto& [key, m] : machines_) {
    ordered_json states = ordered_json::object();
    ordered_json transitions = ordered_json::array();
    ordered_json unreached = ordered_json::array();
    ordered_json untaken = ordered_json::array();
    size_t statesReached = 0, transitionCount = 0, transitionsTaken = 0;
    auto listTransitions = [&](const std::string* from, const std::vector<Transition>& ts) {
      for (auto& tr : ts) {
        ++transitionCount;
        if (tr.taken > 0) ++transitionsTaken;
        transitions.push_back(transitionJson(from, tr, true));
        // An untaken transition thus appears twice: with count 0 in "taken", where merge finds it,
        // and without a count in the list of misses.
        if (tr.taken == 0) untaken.push_back(transitionJson(from, tr, false));
      }
    };
    for (auto& [name, s] : m.states) {
      states[name] = s.entered;
      if (s.entered > 0)
        ++statesReached;
      else
        unreached.push_back(name);
      listTransitions(&name, s.transitions);
    }
    // Global transitions come after those of the states, with null as their origin.
    listTransitions(nullptr, m.globalTransitions);
    ordered_json machine = ordered_json::object();
    machine["object"] = m.object;
    machine["name"] = m.name;
    machine["states"] = part("reached", statesReached, m.states.size());
    machine["transitions"] = part("taken", transitionsTaken, transitionCount);
    machine["entered"] = std::move(states);
    machine["taken"] = std::move(transitions);
    machine["unreachedStates"] = std::move(unreached);
    machine["untakenTransitions"] = std::move(untaken);
    list.push_back(std::move(machine));
  }
  out["stateMachines"] = std::move(list);
  return out;
}

}  // namespace adv
