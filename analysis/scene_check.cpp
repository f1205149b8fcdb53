/*
 * Compares what a loaded scene declares with what its contents use, and returns the mismatches
 * that the scene has not silenced. An inventory of the whole scene is taken first, because an
 * event, tag or variable may be used far from where it is declared. The checks of states,
 * variables, sorting layers and tags then read that inventory and append to one list, which
 * already holds the findings made during the walk. Silences are applied last, and the survivors
 * get their file name.
 */
#include "analysis/scene_check.h"

#include <algorithm>
#include <map>
#include <set>

#include "analysis/check_silences.h"
#include "analysis/scene_inventory.h"
#include "analysis/warning_kinds.h"
#include "platform/core/nearest_name.h"
#include "platform/core/wording.h"
#include "platform/fsm/fsm.h"
#include "platform/fsm/fsm_scene.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/layer_table.h"
#include "platform/scene/scene.h"
#include "platform/text/utf.h"

namespace adv {
namespace {

// The pointers are borrowed from the scene's components, so the list must not outlive them.
std::vector<const Fsm*> stateMachinesOf(const Scene& scene) {
  std::vector<const Fsm*> out;
  scene.forEachObject([&](SceneObject& o) {
    for (auto& c : o.components())
      if (auto* f = dynamic_cast<const Fsm*>(c.get())) out.push_back(f);
  });
  return out;
}

// Takes the component's place and fills in the two parts it leaves empty.
Place placeOf(const Fsm& fsm, std::string field, std::string detail) {
  Place place = placeOf(static_cast<const Component&>(fsm));
  place.field = std::move(field);
  place.detail = std::move(detail);
  return place;
}

void checkStates(const Fsm& fsm, const SceneInventory& inventory, std::vector<Finding>& out) {
  // Reachable: from the start state along every transition; a global transition reaches its
  // target from any state.
  std::set<const FsmState*> reached;
  // States that are reached but whose own transitions have not been followed yet.
  std::vector<const FsmState*> todo;
  auto reach = [&](const FsmState* s) {
    // A state is queued on its first visit only, so a cycle such as A to B to A ends. Null targets
    // are dropped here, which lets callers pass them unchecked.
    if (s && reached.insert(s).second) todo.push_back(s);
  };
  const FsmState* start = fsm.startState();
  reach(start);
  // Targets of global transitions are roots like the start state, since no particular state has to
  // come before them.
  for (auto& t : fsm.globalTransitions()) reach(t.target);
  while (!todo.empty()) {
    const FsmState* s = todo.back();
    todo.pop_back();
    // Events are ignored here: a state behind a transition that can never fire still counts as
    // reached, and the transition itself is reported below.
    for (auto& t : s->transitions()) reach(t.target);
  }
  for (auto& s : fsm.states())
    if (!reached.count(s.get()))
      out.push_back(findingAt(
          placeOf(fsm, "states", "state " + inQuotes(s->name())), warnings::kUnreachableState,
          s->name(),
          "no transition reaches it from the start state " + inQuotes(start ? start->name() : "")));

  auto unraised = [&](const std::string& event) { return !inventory.raisedEvents.count(event); };
  // A slip of the name gets the raised event it is nearest to.
  const std::vector<std::string> raised(inventory.raisedEvents.begin(),
                                        inventory.raisedEvents.end());
  auto because = [&](const std::string& event) {
    return "nothing in the scene raises it" + nameHint(event, raised);
  };
  // Covers unreachable states as well, so one state can give both an unreachable-state and an
  // unraised-event finding.
  for (auto& s : fsm.states())
    for (auto& t : s->transitions())
      if (unraised(t.event))
        out.push_back(findingAt(
            placeOf(fsm, "states",
                    "state " + inQuotes(s->name()) + ": transition " + inQuotes(t.event)),
            warnings::kUnraisedEvent, t.event,
            "no transition on " + inQuotes(t.event) + " can be taken: " + because(t.event)));
  for (auto& t : fsm.globalTransitions())
    if (unraised(t.event))
      out.push_back(findingAt(
          placeOf(fsm, "globalTransitions", "transition " + inQuotes(t.event)),
          warnings::kUnraisedEvent, t.event,
          "no transition on " + inQuotes(t.event) + " can be taken: " + because(t.event)));
}

// Reports variables that are used in one direction only. `fsm` is half of the lookup key, so equal
// names on two state machines stay apart; null stands for the globals, as in the inventory. Uses
// known by name alone count for any variable of that name, on whatever machine.
void checkVariables(const FsmVariables& variables, const Fsm* fsm, const Place& where,
                    const SceneInventory& inventory, std::vector<Finding>& out) {
  for (auto& v : variables.all()) {
    std::pair<const Fsm*, std::string> key{fsm, v->name()};
    bool read = inventory.reads.count(key) || inventory.readsByName.count(v->name());
    bool written = inventory.writes.count(key) || inventory.writesByName.count(v->name());
    // Used both ways is fine, and a variable with no use at all is passed over too; the two
    // warnings below need exactly one of the flags.
    if (read == written) continue;
    Place at = where;
    at.detail = "variable " + inQuotes(v->name());
    if (read)
      out.push_back(findingAt(at, warnings::kVariableNeverWritten, v->name(),
                              "read but never written: it keeps its declared value"));
    else
      out.push_back(
          findingAt(at, warnings::kVariableNeverRead, v->name(), "written but never read"));
  }
}

void checkSortingLayers(Scene& scene, const SceneInventory& inventory, std::vector<Finding>& out) {
  const LayerTable& layers = scene.service<LayerTable>();
  // A negative order marks an undeclared layer. Each use gives its own finding, so one misspelt
  // name in three places is reported three times.
  for (auto& use : inventory.sortingLayers)
    if (layers.sortingLayerOrder(use.name) < 0)
      out.push_back(findingAt(
          use.place, warnings::kUndeclaredSortingLayer, use.name,
          "the sorting layer " + inQuotes(use.name) + " is not declared in \"sortingLayers\""));
}

// The tags gameplay types look objects up by: those they declare, and the defaults of the
// fields that name a tag.
std::set<std::string> gameplayTags(const TypeRegistry& types) {
  std::set<std::string> tags;
  for (const TypeInfo* t : types.all()) {
    tags.insert(t->tagsLookedFor.begin(), t->tagsLookedFor.end());
    bool namesTag = std::any_of(t->fields.begin(), t->fields.end(),
                                [](auto& f) { return f.type.role == FieldRole::Tag; });
    // The defaults are fetched just for types that have a tag field.
    if (!namesTag) continue;
    for (auto& [name, value] : types.defaults(*t)) {
      const FieldInfo* f = t->field(name);
      const std::u16string* text = value.get<std::u16string>();
      // An empty default or "Untagged" names no tag; the inventory leaves out the same two values
      // when it reads tag fields.
      if (f && f->type.role == FieldRole::Tag && text && !text->empty() && *text != u"Untagged")
        tags.insert(u8(*text));
    }
  }
  return tags;
}

// Checks tags in both directions: carried but not looked for, and looked for but not carried. The
// first is limited to tags that some registered type knows. An object tagged "Enemy" is reported
// when a type looks for "Enemy" but nothing in this scene does, while a tag no type mentions
// passes quietly.
void checkTags(const Scene& scene, const TypeRegistry& types, const SceneInventory& inventory,
               std::vector<Finding>& out) {
  std::set<std::string> carried;
  scene.forEachObject([&](SceneObject& o) { carried.insert(o.tag()); });
  std::set<std::string> lookedFor;
  for (auto& use : inventory.tagsLookedFor) lookedFor.insert(use.name);

  const std::set<std::string> gameplay = gameplayTags(types);
  scene.forEachObject([&](SceneObject& o) {
    if (gameplay.count(o.tag()) && !lookedFor.count(o.tag()))
      out.push_back(
          findingAt({o.path(), "", "tag", ""}, warnings::kUnusedTag, o.tag(),
                    "nothing in the scene looks objects up by the tag " + inQuotes(o.tag())));
  });
  for (auto& use : inventory.tagsLookedFor)
    if (!carried.count(use.name))
      out.push_back(findingAt(
          use.place, warnings::kMissingTag, use.name,
          "looks for objects tagged " + inQuotes(use.name) + ", and no object carries that tag"));
}

}  // namespace

std::vector<Finding> checkScene(Scene& scene, const TypeRegistry& types, const std::string& file) {
  SceneInventory inventory = takeInventory(scene, types);
  // Just the findings are moved out; the sets and use lists stay intact for the checks below.
  std::vector<Finding> found = std::move(inventory.findings);
  for (const Fsm* fsm : stateMachinesOf(scene)) {
    checkStates(*fsm, inventory, found);
    checkVariables(fsm->variables(), fsm, placeOf(*fsm, "variables", ""), inventory, found);
  }
  // Globals belong to no state machine, so they are checked under the null key and placed at
  // "globals".
  if (const FsmGlobals* globals = scene.findService<FsmGlobals>())
    checkVariables(globals->variables(), nullptr, {"globals", "", "", ""}, inventory, found);
  checkSortingLayers(scene, inventory, found);
  checkTags(scene, types, inventory, found);

  const CheckSilences* silences = scene.findService<CheckSilences>();
  std::vector<Finding> out;
  for (auto& f : found) {
    // Silences compare kind, path and name, so filtering can come before the file is set.
    if (silences && silences->silences(f)) continue;
    f.file = file;
    out.push_back(std::move(f));
  }
  return out;
}

}  // namespace adv
