/*
 * Walks each object of a loaded scene through its reflected types, collecting the names it uses
 * and reporting broken references and calls on the way. A component's declarations and fields are
 * read first, then the actions of a state machine or the clips and hooks of an animator. Field
 * values go through one recursive function that acts on the field's role and descends into records
 * and lists; a record shaped like a call is checked against the target's operation, whose
 * arguments run through the same function. A Place is copied and made more precise on the way
 * down, so a finding names the spot it came from.
 */
#include "analysis/scene_inventory.h"

#include <algorithm>
#include <filesystem>
#include <span>

#include "analysis/warning_kinds.h"
#include "platform/animator/animator.h"
#include "platform/binding/binder.h"
#include "platform/core/nearest_name.h"
#include "platform/core/wording.h"
#include "platform/fsm/fsm.h"
#include "platform/scene_loads/scene_loads.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"
#include "platform/text/utf.h"

namespace adv {
namespace {

// A value that is not text gives "", so callers treat it like an empty name and skip both with one
// test.
std::string textOf(const Value& v) {
  const std::u16string* t = v.get<std::u16string>();
  return t ? u8(*t) : std::string();
}

// Holds references to the registry and to the inventory it fills, so both must outlive the walk.
class InventoryWalker {
 public:
  InventoryWalker(const TypeRegistry& types, SceneInventory& out) : types_(types), out_(out) {}

  void object(const SceneObject& o) {
    for (auto& c : o.components()) component(o, *c);
  }

 private:
  void component(const SceneObject& o, const Component& c) {
    const TypeInfo* type = types_.typeOf(c);
    // A component whose type the registry does not know adds nothing to the inventory, not even a
    // missing companion.
    if (!type) return;
    Place place = placeOf(c);
    declarations(*type, place);
    for (auto& companion : type->companions)
      if (!companion.present(o))
        out_.findings.push_back(findingAt(place, warnings::kMissingCompanion, companion.type,
                                          type->name + " needs a " + companion.type +
                                              " on its object, and " + o.path() + " has none"));
    fields(c, *type, place);
    // Actions, clips and hooks are objects with types of their own, so they are walked apart from
    // the component's fields.
    if (auto* fsm = dynamic_cast<const Fsm*>(&c)) stateMachine(*fsm, place);
    if (auto* animator = dynamic_cast<const Animator*>(&c)) clipEvents(*animator, place);
  }

  // What the type says of itself: the events it sends, the tags and variables it looks for.
  void declarations(const TypeInfo& type, const Place& place) {
    for (auto& [event, when] : type.events) out_.raisedEvents.insert(event);
    for (auto& tag : type.tagsLookedFor) out_.tagsLookedFor.push_back({place, tag});
    for (auto& name : type.variablesRead) out_.readsByName.insert(name);
  }

  // The fields that may name something: those with a role, and records and lists, which may
  // hold fields with one. Plain fields are not read.
  void fields(const Object& o, const TypeInfo& type, const Place& place) {
    for (auto& f : type.fields) {
      bool mayName = f.type.role != FieldRole::Plain || f.type.kind == ValueKind::Record ||
                     f.type.kind == ValueKind::Array;
      if (!f.get || !mayName) continue;
      Place at = place;
      // Within an action or hook the detail is already set and the field names the outer member,
      // so the inner name is appended to the detail: `state "Lost": action 2 (Send), parameter
      // "event"`. placeFindings splits it again at ", " and ": ".
      if (at.detail.empty())
        at.field = f.name;
      else
        at.detail += ", parameter " + inQuotes(f.name);
      value(f.get(o), f.type, at);
    }
  }

  // `valueGiven`: within a call list whose notification hands each call a value.
  void value(const Value& v, const FieldType& type, const Place& place, bool valueGiven = false) {
    // A role may sit on a list as well as on a single value. For a list textOf gives "", so the
    // name cases do nothing here and the items are handled one by one below.
    switch (type.role) {
      case FieldRole::EventName:
        if (auto name = textOf(v); !name.empty()) out_.raisedEvents.insert(name);
        break;
      case FieldRole::SortingLayer:
        // Unlike the other names, a layer is recorded even when its text is empty; only a value
        // that is not text is left out.
        if (v.get<std::u16string>()) out_.sortingLayers.push_back({place, textOf(v)});
        break;
      case FieldRole::Tag:
        // "Untagged" counts as no tag, just like empty text, so neither is recorded as looked for.
        if (auto tag = textOf(v); !tag.empty() && tag != "Untagged")
          out_.tagsLookedFor.push_back({place, tag});
        break;
      case FieldRole::VariableRead:
        if (auto name = textOf(v); !name.empty()) out_.readsByName.insert(name);
        break;
      case FieldRole::VariableWritten:
        if (auto name = textOf(v); !name.empty()) out_.writesByName.insert(name);
        break;
      case FieldRole::ActiveTarget:
        activeTarget(v, place);
        break;
      case FieldRole::SceneName:
        sceneToLoad(v, place);
        break;
      case FieldRole::Plain:
      case FieldRole::ValueNotification:
        break;
    }
    if (auto* record = v.get<ValueRecord>()) {
      // Values are matched to the record type's fields by name, and a field the record lacks is
      // skipped. `valueGiven` is not handed down, since it concerns the call this record may be,
      // not what its fields hold.
      if (type.record)
        for (auto& rf : type.record->fields)
          if (const Value* fv = record->find(rf.name)) value(*fv, rf.type, place);
      boundCall(*record, place, valueGiven);
    } else if (auto* array = v.get<ValueArray>(); array && type.element) {
      // A list of names (events, tags, ...) has its role on the list: each item names one.
      FieldType element = *type.element;
      // An element with a role of its own keeps it. ValueNotification is not copied to the items,
      // as it describes the list of calls and not a name; it travels as `valueGiven` instead.
      if (element.role == FieldRole::Plain && type.role != FieldRole::ValueNotification)
        element.role = type.role;
      for (auto& item : array->items)
        value(item, element, place, valueGiven || type.role == FieldRole::ValueNotification);
    }
  }

  void activeTarget(const Value& v, const Place& place) {
    SceneObject* target = v.asObject();
    // A reference that yields no object is passed over without a finding.
    if (!target) return;
    std::string path = target->path();
    if (!target->activeInHierarchy())
      out_.findings.push_back(findingAt(
          place, warnings::kInactiveTarget, path,
          "refers to " + path + ", which starts inactive; what is sent to it is dropped"));
    else if (Component* c = v.asComponent(); c && !c->enabled())
      out_.findings.push_back(
          findingAt(place, warnings::kInactiveTarget, path,
                    "refers to " + std::string(c->typeName()) + " of " + path +
                        ", which starts disabled; what is sent to it is dropped"));
  }

  // A scene named to load must be a file of the content folder.
  void sceneToLoad(const Value& v, const Place& place) {
    const std::u16string* name = v.get<std::u16string>();
    if (!name || name->empty()) return;
    const std::string text = textOf(v);
    auto path = sceneFilePath(text);
    std::error_code ec;
    // When the name cannot be made into a path, the reason given by sceneFilePath becomes the
    // message.
    if (!path)
      out_.findings.push_back(findingAt(place, warnings::kMissingScene, text, path.error()));
    else if (!std::filesystem::is_regular_file(*path, ec))
      out_.findings.push_back(findingAt(
          place, warnings::kMissingScene, text,
          "loads scene " + inQuotes(text) + ", but there is no " + *path +
              nameHint(text, sceneNamesBeside(std::filesystem::path(*path).parent_path()))));
  }

  // The scenes a folder holds, by the names a load takes ("room" for room.json).
  static std::vector<std::string> sceneNamesBeside(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // A bare file name has an empty parent path, which means the current folder. If the folder
    // cannot be opened the loop has no entries, and the hint is built from an empty list.
    for (auto& entry : std::filesystem::directory_iterator(folder.empty() ? "." : folder, ec))
      if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    // Directory order is unspecified; sorting makes the hint the same on each run.
    std::sort(names.begin(), names.end());
    return names;
  }

  // A call of a call list: {"target", "method", "args"}, resolved when the file loaded.
  void boundCall(const ValueRecord& record, const Place& place, bool valueGiven) {
    const Value* target = record.find("target");
    const Value* method = record.find("method");
    const Value* args = record.find("args");
    // This runs for each record met, so one without all three members, or whose args are not a
    // list, is simply not a call.
    if (!target || !method || !args || !args->get<ValueArray>()) return;
    Component* c = target->asComponent();
    // There is no operation to check against when the target gives no component.
    if (!c) return;
    std::string name = textOf(*method);
    const auto& given = args->get<ValueArray>()->items;
    // A call without arguments to an operation of one parameter passes the notification's
    // value, and fails when the notification has none.
    const TypeInfo* type = types_.typeOf(*c);
    const OperationInfo* op = type ? type->operation(name) : nullptr;
    if (given.empty() && op && op->params.size() == 1) {
      if (!valueGiven)
        out_.findings.push_back(
            findingAt(place, warnings::kCallArguments, name,
                      name + " takes 1 argument, and this notification has no value to give it"));
      // Leaving here keeps `call` from counting zero arguments against the one parameter that the
      // notification fills.
      return;
    }
    // Other cases, an unknown type or operation included, are left to `call` to judge.
    call(*c, name, given, place);
  }

  // A call of `method` on `target`: the operation must take the arguments, and those that
  // name things (events...) count as named.
  void call(Component& target, const std::string& method, std::span<const Value> args,
            const Place& place) {
    const TypeInfo* type = types_.typeOf(target);
    if (!type) return;
    const OperationInfo* op = type->operation(method);
    if (!op) {
      out_.findings.push_back(findingAt(place, warnings::kCallArguments, method,
                                        type->name + " has no operation " + inQuotes(method)));
      return;
    }
    // This check must precede the loops below, which use an argument's index to pick its
    // parameter.
    if (!op->accepts(args.size())) {
      out_.findings.push_back(findingAt(
          place, warnings::kCallArguments, method,
          method + " takes " + op->argumentCountText() + ", got " + std::to_string(args.size())));
      return;
    }
    // Each argument must be of its parameter's kind, as the call at run time takes it.
    const std::vector<Value> given(args.begin(), args.end());
    // The reader is made from `given`, a named local that lives as long as the reader does.
    ArgumentReader asCalled = valueArguments(given);
    for (size_t i = 0; i < args.size(); ++i)
      if (auto taken = asCalled(i, op->params[i].type); !taken) {
        out_.findings.push_back(findingAt(place, warnings::kCallArguments, method,
                                          method + " argument " + std::to_string(i) + " (" +
                                              op->params[i].name + "): " + taken.error()));
        // The first argument that does not fit ends the check: one finding for the call, and none
        // of its arguments count as named.
        return;
      }
    // Arguments are walked only after all of them have fitted, so a call that would fail does not
    // mark its events as raised.
    for (size_t i = 0; i < args.size(); ++i) value(args[i], op->params[i].type, place);
  }

  void stateMachine(const Fsm& fsm, const Place& place) {
    for (auto& state : fsm.states()) {
      const auto& actions = state->actions();
      for (size_t i = 0; i < actions.size(); ++i) {
        const Action& a = *actions[i];
        const TypeInfo* type = types_.find(a.typeName());
        // Skipping an unknown action leaves the counting alone: `i` stays the action's position in
        // the state, from 0, as placeFindings needs to index the file's "actions".
        if (!type) continue;
        Place at = place;
        at.field = "states";
        at.detail = "state " + inQuotes(state->name()) + ": action " + std::to_string(i) + " (" +
                    type->name + ")";
        declarations(*type, at);
        // Variables held by the action's fields are gathered apart from `fields`, which sees
        // values and roles only.
        variableUses(fsm, a, *type);
        fields(a, *type, at);
        callMethod(fsm, a, *type, at);
      }
    }
  }

  void variableUses(const Fsm& fsm, const Action& a, const TypeInfo& type) {
    for (auto& f : type.fields) {
      // Without this accessor the field cannot tell which variables it holds.
      if (!f.variables) continue;
      // Array actions edit the list they are given in place: reading and writing it.
      bool reads = !f.output || f.type.kind == ValueKind::Array;
      bool writes = f.output || f.type.kind == ValueKind::Array;
      for (auto& use : f.variables(a)) {
        // Local variables are keyed by their machine, so "hp" in two machines makes two entries,
        // while a global "hp" used by both makes one under nullptr.
        std::pair<const Fsm*, std::string> key{use.global ? nullptr : &fsm, use.name};
        if (reads) out_.reads.insert(key);
        if (writes) out_.writes.insert(key);
      }
    }
  }

  // An action that calls an operation by name ({"target", "component", "method", "args"}),
  // checked when its target and method are constants.
  void callMethod(const Fsm& fsm, const Action& a, const TypeInfo& type, const Place& place) {
    const FieldInfo* target = type.field("target");
    const FieldInfo* component = type.field("component");
    const FieldInfo* method = type.field("method");
    const FieldInfo* args = type.field("args");
    // Actions are recognised by having these four fields, not by type name, so an action of
    // another shape leaves here.
    if (!target || !component || !method || !args || !target->get || !method->get) return;
    // A target or method taken from a variable is known only at run time, so nothing can be said
    // of it now.
    if (!target->variables(a).empty() || !method->variables(a).empty()) return;
    Value t = target->get(a);
    std::string componentType = textOf(component->get(a));
    Component* c = t.asComponent();
    // A component of another type than the one named is dropped, and the named type is then looked
    // up on the object.
    if (c && !componentType.empty() && c->typeName() != componentType) c = nullptr;
    if (!c) {
      // The text "owner" stands for the object that carries this state machine.
      SceneObject* o = textOf(t) == "owner" ? &fsm.sceneObject() : t.asObject();
      // Without an object or a component type there is nothing to search, and no finding is made.
      if (!o || componentType.empty()) return;
      c = o->getComponentByTypeName(componentType);
      if (!c) {
        out_.findings.push_back(findingAt(place, warnings::kCallArguments, componentType,
                                          o->path() + " has no " + componentType));
        return;
      }
    }
    Value list = args->get(a);
    const ValueArray* items = list.get<ValueArray>();
    // Arguments that are not a list leave this span empty, so the call is checked as one with
    // none. The span points into `list`, which must stay alive until `call` returns.
    std::span<const Value> given;
    if (items) given = items->items;
    call(*c, textOf(method->get(a)), given, place);
  }

  // Clip events call the first component of the animator's object that has the operation,
  // with the event's one argument when the operation takes one.
  void clipEvents(const Animator& animator, const Place& place) {
    const AnimatorController* controller = animator.controller();
    if (!controller) return;
    const SceneObject& o = animator.sceneObject();
    for (auto& clip : controller->clips)
      for (auto& event : clip.events) {
        Place at = place;
        // The field is the animator's own member. placeFindings has no case for the words "clip"
        // and "event", so such a finding is placed at the "controller" key.
        at.field = "controller";
        at.detail = "clip " + inQuotes(clip.name) + ": event " + inQuotes(event.function);
        eventCall(o, animator, event, at);
      }
    for (auto& state : controller->states)
      for (auto& hook : state.hooks) {
        // Only hooks owned by a component are followed; a null owner or one of another class gives
        // null from the cast and is skipped.
        auto* owner = dynamic_cast<const Component*>(hook.owner.get());
        const TypeInfo* type = owner ? types_.typeOf(*owner) : nullptr;
        if (!type) continue;
        Place at = place;
        at.field = "controller";
        at.detail = "state " + inQuotes(state.name) + ": hook (" + type->name + ")";
        declarations(*type, at);
        // As the detail is set, a hook's fields are named as parameters after it, the way an
        // action's are.
        fields(*hook.owner, *type, at);
      }
  }

  void eventCall(const SceneObject& o, const Animator& animator, const AnimationEvent& event,
                 const Place& place) {
    for (auto& c : o.components()) {
      // The animator does not receive its own clip events, so an operation of that name on it does
      // not count.
      if (c.get() == &animator) continue;
      const TypeInfo* type = types_.typeOf(*c);
      const OperationInfo* op = type ? type->operation(event.function) : nullptr;
      if (!op) continue;
      // Two or more parameters cannot be filled by one event argument. A single parameter that
      // names an event makes the clip's text an event the scene can raise.
      if (op->params.size() > 1)
        out_.findings.push_back(findingAt(place, warnings::kCallArguments, event.function,
                                          event.function + " takes " + op->argumentCountText() +
                                              ", and a clip event gives at most one"));
      else if (op->params.size() == 1 && op->params[0].type.role == FieldRole::EventName &&
               !event.stringParameter.empty())
        out_.raisedEvents.insert(u8(event.stringParameter));
      // The first component with the operation settles the event, whether or not its parameters
      // fit; later components are not asked.
      return;
    }
    out_.findings.push_back(findingAt(
        place, warnings::kCallArguments, event.function,
        "no component of " + o.path() + " has the operation " + inQuotes(event.function)));
  }

  const TypeRegistry& types_;
  SceneInventory& out_;
};

}  // namespace

// Field and detail are left empty for the caller to fill in. The index is the one placeFindings
// looks up in the object's "components".
Place placeOf(const Component& c) {
  const SceneObject& o = c.sceneObject();
  return {
      o.path(),
      "component " + std::to_string(o.componentIndex(c)) + " (" + std::string(c.typeName()) + ")",
      "", ""};
}

// Severity keeps its default, Warning, and file and line stay unset for a later step to supply.
Finding findingAt(const Place& place, std::string_view kind, std::string name,
                  std::string message) {
  Finding f;
  f.kind = std::string(kind);
  f.at = place.at;
  f.component = place.component;
  f.field = place.field;
  f.detail = place.detail;
  f.name = std::move(name);
  f.message = std::move(message);
  return f;
}

SceneInventory takeInventory(const Scene& scene, const TypeRegistry& types) {
  SceneInventory out;
  // The machine's own finished event counts as raised in any scene, so a transition on it needs no
  // sender.
  out.raisedEvents.insert(std::string(Fsm::kFinished));
  InventoryWalker walker(types, out);
  scene.forEachObject([&](SceneObject& o) { walker.object(o); });
  // The keys in `reads` and `writes` point at the scene's state machines, so the inventory must
  // not be used after the scene is gone.
  return out;
}

}  // namespace adv
