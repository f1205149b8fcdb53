/*
 * Boils a running scene down to a JSON description and hashes its text into an id, so two frames
 * compare equal when their descriptions read the same. readGameCell collects the state machines,
 * sorts them by reference, then writes states, variables and tagged objects in a fixed sequence,
 * since the order of entries changes the hash. Endings come from the scene's own marks or from the
 * list that parseEndingState helps build, matched by the reference string machineReference makes.
 */
#include "platform/explore/game_cell.h"

#include <fmt/format.h>
#include <algorithm>
#include <bit>
#include <cstdlib>

#include "platform/fsm/fsm.h"
#include "platform/fsm/fsm_scene.h"
#include "platform/fsm/fsm_state.h"
#include "platform/scene/scene.h"

namespace adv {
namespace {

// Counts up to 16 exactly, beyond by powers of two ("~64" holds 33 to 64).
std::string intBucket(int v) {
  if (std::abs(v) <= 16) return std::to_string(v);
  unsigned magnitude = v < 0 ? 0u - static_cast<unsigned>(v) : static_cast<unsigned>(v);
  // 33 and 64 both give "~64", 65 gives "~128", and -40 gives "-~64", so the sign still tells
  // cells apart.
  return fmt::format("{}~{}", v < 0 ? "-" : "", std::bit_ceil(magnitude));
}

// The variable's part of the cell, or "" for a kind that is left out.
std::string seldomValue(const FsmVariable& variable) {
  const Value& v = variable.value();
  switch (variable.kind()) {
    case ValueKind::Bool:
    case ValueKind::Text:
    case ValueKind::Object:
    case ValueKind::Component:
      return describe(v);
    case ValueKind::Int: {
      int n = 0;
      return v.asInt(n) ? intBucket(n) : describe(v);
    }
    default:
      return "";
  }
}

// The owner prefix keeps variables of the same name in different machines under separate keys.
void addVariables(const FsmVariables& variables, const std::string& owner,
                  nlohmann::ordered_json& out) {
  for (const auto& variable : variables.all()) {
    std::string value = seldomValue(*variable);
    if (!value.empty()) out[owner + variable->name()] = value;
  }
}

// A machine with no current state is not at an ending. An entry without a machine matches that
// state name in every machine.
bool isEnding(const FsmState* state, const std::string& reference,
              const std::vector<EndingState>& endings) {
  if (!state) return false;
  if (state->ending) return true;
  return std::any_of(endings.begin(), endings.end(), [&](const EndingState& e) {
    return e.state == state->name() && (e.machine.empty() || e.machine == reference);
  });
}

// 64-bit FNV-1a, relying on unsigned wrap-around. Reading bytes as unsigned char keeps those above
// 127 from being sign-extended into the hash.
uint64_t fnv1a(std::string_view text) {
  uint64_t h = 14695981039346656037ull;
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  return h;
}

}  // namespace

EndingParse parseEndingState(const std::string& text) {
  EndingParse out;
  if (text.empty()) {
    out.error = "expected STATE or OBJECT#Fsm:MACHINE:STATE, got an empty name";
    return out;
  }
  size_t mark = text.find("#Fsm:");
  // Without the marker the whole text is a state name, even if it holds colons.
  if (mark == std::string::npos) {
    out.ok = true;
    out.ending.state = text;
    return out;
  }
  // Skips the five characters of "#Fsm:" so that its own colon isn't found. In
  // "/Ending#Fsm:Flow:Done" the mark is at 7 and the colon at 16, giving machine
  // "/Ending#Fsm:Flow" and state "Done". Later colons belong to the state name.
  size_t colon = text.find(':', mark + 5);
  if (mark == 0 || colon == std::string::npos || colon == mark + 5 || colon + 1 == text.size()) {
    out.error = "expected OBJECT#Fsm:MACHINE:STATE, got " + text;
    return out;
  }
  out.ok = true;
  out.ending.machine = text.substr(0, colon);
  out.ending.state = text.substr(colon + 1);
  return out;
}

// Must keep the form parseEndingState stores in `machine`, because isEnding compares the two as
// plain strings.
std::string machineReference(const Fsm& fsm) {
  return fsm.sceneObject().path() + "#Fsm:" + fsm.name();
}

GameCell readGameCell(Scene& scene, const std::vector<EndingState>& endings) {
  GameCell cell;
  struct Machine {
    std::string reference;
    const Fsm* fsm;
  };
  std::vector<Machine> machines;
  if (auto* directory = scene.findService<FsmDirectory>())
    directory->forEach([&](Fsm& fsm) { machines.push_back({machineReference(fsm), &fsm}); });
  // By reference, so that the order objects were made in does not matter.
  std::stable_sort(machines.begin(), machines.end(),
                   [](const Machine& a, const Machine& b) { return a.reference < b.reference; });

  nlohmann::ordered_json states = nlohmann::ordered_json::object();
  nlohmann::ordered_json variables = nlohmann::ordered_json::object();
  for (const Machine& m : machines) {
    // A machine on an inactive object (a closed panel) runs nothing: its state would only
    // multiply the cells by every combination of what it was left in.
    if (m.fsm->sceneObject().activeInHierarchy()) states[m.reference] = m.fsm->currentStateName();
    // Variables count even when the machine's object is inactive, unlike its state.
    addVariables(m.fsm->variables(), m.reference + ".", variables);
    if (m.fsm->sceneObject().activeInHierarchy() &&
        isEnding(m.fsm->currentState(), m.reference, endings))
      cell.ending = true;
    // Looks through all states of inactive machines too, so an ending is known of before it can be
    // reached.
    for (const auto& state : m.fsm->states())
      if (isEnding(state.get(), m.reference, endings)) cell.endingKnown = true;
  }
  if (auto* globals = scene.findService<FsmGlobals>())
    addVariables(globals->variables(), "globals.", variables);

  nlohmann::ordered_json active = nlohmann::ordered_json::object();
  scene.forEachObject([&](SceneObject& o) {
    // Keyed by path, so tagged objects sharing a path share one entry, and the last one visited
    // sets it.
    if (o.compareTag("up")) active[o.path()] = o.activeInHierarchy();
  });

  cell.description["scene"] = scene.name();
  cell.description["states"] = std::move(states);
  cell.description["variables"] = std::move(variables);
  cell.description["active"] = std::move(active);
  // Hashed once all four parts are in place. The ending flags stay outside the hash, so naming
  // other endings leaves ids unchanged.
  cell.id = fmt::format("{:016x}", fnv1a(cell.description.dump()));
  return cell;
}

}  // namespace adv
