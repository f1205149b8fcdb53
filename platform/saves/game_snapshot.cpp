/*
 * Writes a running scene into JSON and rebuilds it from there. saveBlocker tells whether the
 * moment can be saved at all, captureGame records the state, and restoreGame loads the content
 * files again and lays the saved values over the fresh objects. Objects are matched by path and
 * components by componentKey, so both sides must build these in the same way. restoreGame does its
 * checks before it destroys anything; after that point, trouble with single values becomes a
 * warning instead of a failure.
 */
#include "platform/saves/game_snapshot.h"

#include <map>
#include <set>

#include "platform/scene_files/content_context.h"
#include "platform/scene_files/json_text.h"
#include "platform/scene_files/scene_content_context.h"
#include "platform/scene_files/scene_loader.h"
#include "platform/scene_files/value_json.h"
#include "platform/core/random.h"
#include "platform/debug/debug_lines.h"
#include "platform/fsm/fsm.h"
#include "platform/fsm/fsm_scene.h"
#include "platform/fsm/fsm_state.h"
#include "platform/graphics/texture_store.h"
#include "platform/log/log.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/reflect/binding_context.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"
#include "platform/scene_loads/scene_loads.h"
#include "platform/tween/tweener.h"
#include "platform/events/event_system.h"

namespace adv {
namespace {

using nlohmann::json;

json vec(Vector3 v) {
  return json::array({v.x, v.y, v.z});
}
json quat(Quaternion q) {
  return json::array({q.x, q.y, q.z, q.w});
}

// Succeeds only for an array of exactly n numbers. On failure `out` may be partly written, so
// callers must use it only after a true result.
bool readFloats(const json& j, float* out, size_t n) {
  if (!j.is_array() || j.size() != n) return false;
  for (size_t i = 0; i < n; ++i) {
    if (!j[i].is_number()) return false;
    out[i] = j[i].get<float>();
  }
  return true;
}

// A component's place among its object's components: its type and how many of that type
// (state machines: of that type and name) come before it.
std::string componentKey(const Component& c, const std::vector<std::unique_ptr<Component>>& all) {
  auto nameOf = [](const Component& x) {
    auto* f = dynamic_cast<const Fsm*>(&x);
    return f ? ":" + f->name() : std::string();
  };
  // Two components of type T on one object get the keys T#0 and T#1. The number is a place in the
  // list, so the order of components of one type matters to old saves.
  std::string key = std::string(c.typeName()) + nameOf(c);
  int before = 0;
  for (auto& other : all) {
    if (other.get() == &c) break;
    if (std::string(other->typeName()) + nameOf(*other) == key) ++before;
  }
  return key + "#" + std::to_string(before);
}

std::string fsmLabel(const SceneObject& o, const Fsm& f) {
  return o.path() + "#Fsm:" + f.name();
}

// Values are stored under the variable's name and in the form of its declared type, which is also
// the form restoreVariables compares against.
json variablesJson(const FsmVariables& variables) {
  json out = json::object();
  for (auto& v : variables.all()) out[v->name()] = valueToJson(v->value(), &v->type());
  return out;
}

// `finished` and `progress` run parallel to the current state's actions, one element each, because
// restoreGame gives them back by index. A machine that is not running, or has no current state, is
// stored with a null state and two empty arrays.
json fsmJson(const Fsm& f) {
  json out = json::object();
  const FsmState* state = f.running() ? f.currentState() : nullptr;
  out["state"] = state ? json(state->name()) : json(nullptr);
  json finished = json::array(), progress = json::array();
  if (state)
    for (auto& a : state->actions()) {
      finished.push_back(a->finished());
      json p;
      // Progress is only asked of an action that is under way. The others get a null, which keeps
      // the indices lined up and tells the restore to leave that action alone.
      if (!a->finished() && a->entered() && a->saveProgress(p) && !p.is_null())
        progress.push_back(std::move(p));
      else
        progress.push_back(nullptr);
    }
  out["finished"] = std::move(finished);
  out["progress"] = std::move(progress);
  out["variables"] = variablesJson(f.variables());
  return out;
}

// Records a component in three layers: its flags, its reflected fields, and whatever it adds
// itself through writeSavedState. `started` decides later whether restoreGame starts the component
// again at once.
json componentJson(const Component& c, const SceneObject& o, const TypeRegistry& types) {
  json out = json::object();
  out["key"] = componentKey(c, o.components());
  out["enabled"] = c.enabled();
  out["started"] = c.started();
  json fields = json::object();
  if (const TypeInfo* type = types.typeOf(c))
    for (auto& f : type->fields)
      if (f.name != "enabled" && f.get && f.set) {
        try {
          fields[f.name] = valueToJson(f.get(c), &f.type);
        } catch (const std::exception&) {
          // A field that cannot be read now is left to its authored value.
        }
      }
  out["fields"] = std::move(fields);
  std::vector<double> extra;
  std::u16string text;
  c.writeSavedState(extra, text);
  if (!extra.empty()) out["state"] = extra;
  if (!text.empty()) out["stateText"] = textToJson(text);
  if (auto* f = dynamic_cast<const Fsm*>(&c)) out["fsm"] = fsmJson(*f);
  return out;
}

// The transform is stored in local terms and the active flag is the object's own, not the one
// inherited from its parents; parents have entries of their own, so nothing is applied twice.
json objectJson(const SceneObject& o, const TypeRegistry& types) {
  const Transform& t = o.transform();
  json out = json::object();
  out["path"] = o.path();
  out["active"] = o.activeSelf();
  out["tag"] = o.tag();
  out["layer"] = o.layer();
  out["position"] = vec(t.localPosition());
  out["rotation"] = quat(t.localRotation());
  out["scale"] = vec(t.localScale());
  json components = json::array();
  for (auto& c : o.components()) components.push_back(componentJson(*c, o, types));
  out["components"] = std::move(components);
  return out;
}

}  // namespace

// Returns the first reason found against saving now, or an empty string when there is none. It
// looks for things a snapshot does not hold: loads, presses, tweens, routines, walking agents and
// actions that cannot record their progress. restoreGame relies on this when it stops the routines
// at its end.
std::string saveBlocker(Scene& scene) {
  if (auto* loads = scene.findService<SceneLoads>(); loads && loads->inFlight())
    return "a scene is loading";
  if (auto* events = scene.findService<EventSystem>(); events && events->pressing())
    return "a pointer is pressed";
  for (int b = 0; b < Input::kMouseButtons; ++b)
    if (scene.input().getMouseButton(b)) return "a mouse button is held";
  if (scene.input().touchCount() > 0) return "a touch is on the screen";
  if (auto* tweens = scene.findService<Tweener>(); tweens && tweens->count() > 0)
    return "a tween is running";
  std::string reason;
  scene.forEachObject([&](SceneObject& o) {
    // The walk goes on over the remaining objects after a reason is found, so the later ones
    // return at once and the first reason stands.
    if (!reason.empty()) return;
    for (auto& c : o.components()) {
      if (!reason.empty()) return;
      if (scene.routines().countFor(*c) > 0) {
        reason = o.path() + "#" + std::string(c->typeName()) + " is busy (a routine is running)";
      } else if (auto* agent = dynamic_cast<NavMeshAgent*>(c.get())) {
        if (agent->moving()) reason = o.path() + " is walking";
      } else if (auto* f = dynamic_cast<Fsm*>(c.get()); f && f->running() && f->currentState()) {
        for (auto& a : f->currentState()->actions()) {
          json ignored;
          // The progress is thrown away; the call only asks whether the action can give it. An
          // action that has finished or was not entered needs none.
          if (a->entered() && !a->finished() && !a->saveProgress(ignored)) {
            reason = fsmLabel(o, *f) + " runs " + std::string(a->typeName()) + " in state \"" +
                     f->currentState()->name() + "\"";
            return;
          }
        }
      }
    }
  });
  if (!reason.empty()) return reason;
  // The loop above counted routines by component, so this total catches those that belong to
  // something else.
  if (scene.routines().count() > 0) return "a routine is running";
  return "";
}

// Collects the snapshot restoreGame reads, so a change to a member's name or meaning here needs
// the matching change there. It checks nothing about the moment: saveBlocker has to be asked
// first, since a running routine or tween would simply be missing from the result.
json captureGame(Scene& scene, const TypeRegistry& types, const std::vector<RootOrigin>& roots) {
  json out = json::object();
  out["format"] = kSavedGameFormat;
  out["scene"] = scene.name();
  // Holds the same name as `scene` but serves another purpose: restoreGame compares it with the
  // file of each root to tell the scene's own content from other files.
  out["sceneFile"] = scene.name();
  // The run's frame, for tools that play on from the save (not put back).
  out["frame"] = scene.time().frameCount();
  const Time::GameClock clock = scene.time().gameClock();
  out["clock"] = {{"time", clock.time},
                  {"fixedTime", clock.fixedTime},
                  {"fixedOrigin", clock.fixedOrigin},
                  {"fixedSteps", clock.fixedSteps},
                  {"timeScale", clock.timeScale},
                  {"paused", clock.paused}};
  // The generator's state is saved, not a seed, so the numbers continue from where they were.
  out["random"] = engineRandom().state();
  out["screen"] = {scene.screen().width, scene.screen().height};
  json rootList = json::array();
  // The roots name the files to load again, and `kept` marks those that must go on surviving scene
  // loads after a restore.
  for (auto& r : roots) rootList.push_back({{"name", r.name}, {"file", r.file}, {"kept", r.kept}});
  out["roots"] = std::move(rootList);
  json objects = json::array();
  scene.forEachObject([&](SceneObject& o) { objects.push_back(objectJson(o, types)); });
  out["objects"] = std::move(objects);
  const FsmGlobals* globals = scene.findService<FsmGlobals>();
  // Without the globals service an empty object is written, which restores nothing.
  out["globals"] = globals ? variablesJson(globals->variables()) : json::object();
  json pointers = json::object();
  pointers["mouse"] = vec({scene.input().mousePosition().x, scene.input().mousePosition().y, 0});
  // Hovered, pressed and selected objects are recorded by path, since pointers to objects mean
  // nothing after a reload.
  if (auto* events = scene.findService<EventSystem>()) {
    pointers["mouseSeen"] = events->mouseSeen();
    json list = json::array();
    for (auto& p : events->pointerRecords())
      list.push_back({{"id", p.id},
                      {"touch", p.touch},
                      {"position", {p.position.x, p.position.y}},
                      {"hovered", p.hovered},
                      {"lastPress", p.lastPress},
                      {"clickCount", p.clickCount},
                      {"clickTime", p.clickTime}});
    pointers["pointers"] = std::move(list);
    SceneObject* selected = events->currentSelected();
    pointers["selected"] = selected ? selected->path() : "";
  }
  out["pointers"] = std::move(pointers);
  json lines = json::array();
  if (auto* debug = scene.findService<DebugLines>())
    for (auto& l : debug->lines())
      lines.push_back({{"start", vec(l.start)},
                       {"end", vec(l.end)},
                       {"color", {l.color.r, l.color.g, l.color.b, l.color.a}},
                       {"duration", l.duration},
                       {"expiresAt", l.expiresAt},
                       {"frame", l.frame}});
  out["debugLines"] = std::move(lines);
  // Pictures kept under a name (a painting captured in a mini-game): their pixels, in hex.
  json kept = json::array();
  if (auto* store = scene.findService<TextureStore>())
    for (auto& name : store->keptNames()) {
      Texture2D* t = store->kept(name);
      std::vector<Color32> pixels = t->getPixels32({0, 0, t->width(), t->height()});
      std::string hex;
      hex.reserve(pixels.size() * 8);
      static const char* digits = "0123456789abcdef";
      // Eight lowercase digits for each pixel, in the order red, green, blue, alpha with the high
      // digit first: (255, 0, 16, 128) becomes ff001080. The restore checks the length and decodes
      // lowercase only.
      for (const Color32& c : pixels)
        for (uint8_t b : {c.r, c.g, c.b, c.a}) {
          hex.push_back(digits[b >> 4]);
          hex.push_back(digits[b & 15]);
        }
      kept.push_back({{"name", name},
                      {"texture", t->name()},
                      {"width", t->width()},
                      {"height", t->height()},
                      {"pixels", std::move(hex)}});
    }
  out["keptPictures"] = std::move(kept);
  return out;
}

namespace {

// Sets the variables `saved` names that `variables` has, where their values differ.
void restoreVariables(FsmVariables& variables, const json& saved, ContentContext& context,
                      const std::string& owner, const char* kind,
                      std::vector<std::string>& warnings) {
  // Variables the save does not mention keep what they have, and so do all of them when the saved
  // part is not an object.
  if (!saved.is_object()) return;
  for (auto& [name, value] : saved.items()) {
    FsmVariable* v = variables.find(name);
    if (!v) {
      warnings.push_back(owner + " no longer has a " + kind + " \"" + name +
                         "\"; its saved value is skipped");
      continue;
    }
    // Both sides are compared in saved form, so an unchanged variable is neither read nor set.
    if (valueToJson(v->value(), &v->type()) == value) continue;
    auto read = readValue(value, v->type(), context);
    if (!read || !v->set(*read))
      warnings.push_back(std::string(kind) + " \"" + name + "\" of " + owner +
                         " could not take its saved value " + value.dump() +
                         "; it keeps its authored one");
  }
}

// A member of an object, or null (for anything that is not an object holding it).
const json& member(const json& j, const char* key) {
  // One shared null gives missing members something to refer to. Other results point into `j`,
  // which must outlive them.
  static const json none;
  if (!j.is_object()) return none;
  auto it = j.find(key);
  return it == j.end() ? none : *it;
}

// `saved` points into the state passed to restoreGame, so that state must stay unchanged while
// these are in use.
struct Matched {
  SceneObject* object;
  const json* saved;
};

}  // namespace

// Replaces the running scene by the saved one. The order carries the work: check and trial-load
// the files, destroy the old objects, load the new ones, match them with the save, set flags and
// transforms, finish loading, set the clock, start components, and only then write fields and
// saved state, so that start-up code cannot overwrite them. `sameContent` tells whether what the
// save lacks was removed during play or may be new content. `warnings` gathers what could not be
// put back.
Result<void> restoreGame(Scene& scene, const TypeRegistry& types, const json& state,
                         bool sameContent, std::vector<std::string>& warnings) {
  if (!state.is_object() || !state.contains("objects") || !state["objects"].is_array() ||
      !state.contains("roots") || !state["roots"].is_array())
    return fail("it is not a saved game's state");
  // A missing format counts as 0 and is judged like any other number.
  if (state.value("format", 0) != kSavedGameFormat)
    return fail("it was written in format " + std::to_string(state.value("format", 0)) +
                ", which this engine does not read (it reads format " +
                std::to_string(kSavedGameFormat) + ")");

  // The files the roots came from, in the order they first appear, each read and checked
  // whole before anything of the running scene goes.
  std::vector<std::string> files;
  // Root names by file; later this tells which roots of a file the save wanted.
  std::map<std::string, std::set<std::string>> rootsOfFile;
  std::set<std::string> keptRoots;
  for (auto& r : state["roots"]) {
    if (!r.is_object() || !r.contains("name") || !r.contains("file") || !r["name"].is_string() ||
        !r["file"].is_string())
      return fail("its list of root objects is damaged");
    std::string file = r["file"];
    // Must come before the insert below, which creates the file's entry and would make it look
    // already listed.
    if (!rootsOfFile.count(file)) files.push_back(file);
    rootsOfFile[file].insert(r["name"].get<std::string>());
    if (r.value("kept", false)) keptRoots.insert(r["name"].get<std::string>());
  }
  if (!scene.types()) return fail("the running scene names no types");
  std::vector<std::pair<std::string, json>> contents;
  for (auto& file : files) {
    auto path = sceneFilePath(file);
    if (!path) return fail(path.error());
    auto root = readJsonFile(*path);
    if (!root) return fail(root.error());
    // A trial load into a scene of its own: an error in the content shows up here, while the
    // running scene is still whole and the function can simply fail.
    Scene scratch;
    scratch.setTypes(scene.types());
    scratch.beginLoading();
    if (auto r = loadSceneObjects(scratch, *root, *path, types); !r)
      return fail("scene " + *path + ": " + r.error());
    // Stays parallel to `files`, one element for each, because the loading below uses the same
    // index for both.
    contents.emplace_back(*path, std::move(*root));
  }

  // Lives until the function returns, so it covers the destruction, the loading and the start-ups.
  ScopedLogSilence silence;
  // The running objects go, with their callbacks, as in a scene load.
  SceneLoads& loads = scene.service<SceneLoads>();
  loads.cancel();
  // Works on a copy of the list, since destroying roots can change the scene's own. The flush then
  // clears them out before new objects with the same paths arrive.
  for (SceneObject* r : std::vector<SceneObject*>(scene.roots())) r->destroy();
  scene.flushDestruction();

  scene.beginLoading();
  FsmGlobals& globals = scene.service<FsmGlobals>();
  std::vector<std::string> loadErrors;
  std::map<const SceneObject*, std::string> fileOfRoot;
  for (size_t i = 0; i < contents.size(); ++i) {
    auto& [path, root] = contents[i];
    // Globals the scene has already keep theirs; the save's values come below.
    if (auto g = root.find("globals"); g != root.end() && g->is_object())
      for (auto it = g->begin(); it != g->end();)
        it = globals.find(it.key()) ? g->erase(it) : std::next(it);
    // The old scene is gone by now, so an error can no longer be returned as a failure; it is kept
    // and ends up among the warnings.
    if (auto r = loadSceneObjects(scene, root, path, types); !r) loadErrors.push_back(r.error());
    // Roots not yet in the map are those this file has just added, which is how each one is tied
    // to its file.
    for (SceneObject* r : scene.roots())
      if (!fileOfRoot.count(r)) fileOfRoot[r] = files[i];
  }
  const std::string sceneFile = state.value("sceneFile", "");

  // Objects by path; those of the files the save does not hold go.
  std::map<std::string, const json*> savedByPath;
  // Should two saved objects share a path, the later one wins.
  for (auto& o : state["objects"])
    if (o.is_object() && o.contains("path") && o["path"].is_string()) savedByPath[o["path"]] = &o;
  std::vector<Matched> matched;
  std::vector<SceneObject*> unwanted;
  std::set<std::string> found;
  scene.forEachObject([&](SceneObject& o) {
    std::string path = o.path();
    auto it = savedByPath.find(path);
    if (it == savedByPath.end()) {
      // Not held by the save: a root of a file that gave only objects kept through loads
      // goes; so does what the game removed while it ran. Content of another version may
      // hold new objects: those of the scene's own file stay as authored.
      SceneObject* root = &o;
      while (root->parent()) root = root->parent();
      // The file is looked up through the topmost parent, because only roots are tied to files.
      const std::string& file = fileOfRoot[root];
      bool savedRoot = rootsOfFile[file].count(root->name()) > 0;
      // Suppose the save took only the root Music from file B. B's other root Door is not held,
      // its name is not among B's saved roots and B is not the scene's own file, so it goes even
      // when the content has changed. A new object in the scene's own file goes only when
      // `sameContent` is true.
      if (sameContent || (!savedRoot && file != sceneFile)) unwanted.push_back(&o);
    } else {
      matched.push_back({&o, it->second});
      found.insert(path);
    }
  });
  // A root of another file than the one it was saved from counts as not held.
  for (SceneObject* o : unwanted) {
    o->setActive(false);
    o->destroy();
  }
  for (auto& [path, saved] : savedByPath)
    if (!found.count(path))
      warnings.push_back("object " + path + " no longer exists; its saved state is skipped");

  // Active flags, tags, layers and transforms, before any callback.
  for (auto& [o, saved] : matched) {
    // Each member is checked for its type by itself; a damaged or missing one leaves that part as
    // authored and the rest still applies.
    const json& s = *saved;
    if (s.contains("active") && s["active"].is_boolean()) o->setActive(s["active"].get<bool>());
    if (s.contains("tag") && s["tag"].is_string()) o->setTag(s["tag"].get<std::string>());
    if (s.contains("layer") && s["layer"].is_number_integer())
      (void)o->setLayer(s["layer"].get<int>());
    Transform& t = o->transform();
    float p[4];
    if (s.contains("position") && readFloats(s["position"], p, 3) &&
        !(Vector3{p[0], p[1], p[2]} == t.localPosition()))
      t.setLocalPosition({p[0], p[1], p[2]});
    if (s.contains("rotation") && readFloats(s["rotation"], p, 4)) {
      Quaternion q{p[0], p[1], p[2], p[3]};
      Quaternion now = t.localRotation();
      // Compared number by number, so a quaternion with all signs reversed counts as different
      // although it is the same rotation.
      if (q.x != now.x || q.y != now.y || q.z != now.z || q.w != now.w) t.setLocalRotation(q);
    }
    if (s.contains("scale") && readFloats(s["scale"], p, 3) &&
        !(Vector3{p[0], p[1], p[2]} == t.localScale()))
      t.setLocalScale({p[0], p[1], p[2]});
  }

  // Each saved component with the one it matches.
  struct ComponentMatch {
    SceneObject* object;
    Component* component;
    const json* saved;
  };
  std::vector<ComponentMatch> components;
  for (auto& [o, saved] : matched) {
    std::map<std::string, const json*> byKey;
    if (saved->contains("components") && (*saved)["components"].is_array())
      for (auto& c : (*saved)["components"])
        if (c.is_object() && c.contains("key") && c["key"].is_string()) byKey[c["key"]] = &c;
    std::set<std::string> used;
    for (auto& c : o->components()) {
      // Built from the list as the content gives it. If the save holds T#0 and the object now has
      // two of type T, the first matches and the second, T#1, counts as not held.
      std::string key = componentKey(*c, o->components());
      auto it = byKey.find(key);
      if (it == byKey.end()) {
        // Removed while the game ran; in content of another version it may be new, and
        // stays as authored.
        if (sameContent) {
          c->setEnabled(false);
          c->destroy();
        }
        continue;
      }
      used.insert(key);
      components.push_back({o, c.get(), it->second});
      // Set while the scene is still loading, and once more after the start-ups, which may change
      // it.
      if (auto e = it->second->find("enabled"); e != it->second->end() && e->is_boolean())
        c->setEnabled(e->get<bool>());
    }
    // For the message the counting number is cut off at the last '#', so T#0 is reported as T.
    for (auto& [key, c] : byKey)
      if (!used.count(key))
        warnings.push_back("component " + key.substr(0, key.rfind('#')) + " of " + o->path() +
                           " no longer exists; its saved state is skipped");
  }

  // Loading ends only now, with flags and transforms in place and the unwanted objects switched
  // off; the flush then clears out what was destroyed above.
  scene.finishLoading();
  scene.flushDestruction();

  // The game's clock first: what starts again reads it (a wait's progress counts from it).
  const json& clock = member(state, "clock");
  // A member that is missing or not a number takes the fallback. For the time scale that is 1,
  // since 0 would leave the game standing still.
  auto number = [&](const char* key, double fallback) {
    const json& n = member(clock, key);
    return n.is_number() ? n.get<double>() : fallback;
  };
  Time::GameClock c;
  c.time = number("time", 0);
  c.fixedTime = number("fixedTime", 0);
  c.fixedOrigin = number("fixedOrigin", 0);
  // The count passes through a double, which is exact up to 2^53 steps.
  c.fixedSteps = static_cast<int64_t>(number("fixedSteps", 0));
  c.timeScale = static_cast<float>(number("timeScale", 1));
  c.paused = member(clock, "paused").is_boolean() && member(clock, "paused").get<bool>();
  scene.time().restoreGameClock(c);

  // Kept pictures, before anything starts that shows them.
  if (const json& kept = member(state, "keptPictures"); kept.is_array())
    for (auto& k : kept) {
      const json& w = member(k, "width");
      const json& h = member(k, "height");
      const json& hex = member(k, "pixels");
      const json& name = member(k, "name");
      // A damaged picture is passed over without a warning; the others are still restored.
      if (!w.is_number_integer() || !h.is_number_integer() || !hex.is_string() || !name.is_string())
        continue;
      int width = w.get<int>(), height = h.get<int>();
      const std::string& digits = hex.get_ref<const std::string&>();
      // The length has to fit exactly before any digit is read: 2 x 3 pixels need 48. Width is
      // widened to size_t first, so the product is not worked out in int.
      if (width <= 0 || height <= 0 || width > Texture2D::kMaxSize ||
          height > Texture2D::kMaxSize || digits.size() != static_cast<size_t>(width) * height * 8)
        continue;
      auto value = [](char c) { return c <= '9' ? c - '0' : c - 'a' + 10; };
      std::vector<Color32> pixels(static_cast<size_t>(width) * height);
      for (size_t i = 0; i < pixels.size(); ++i) {
        // Byte k of pixel i starts at digit i * 8 + k * 2, so the blue of pixel 1 is read from
        // digits 12 and 13; the digits 1 and 0 there give 16.
        auto byte = [&](size_t k) {
          return static_cast<uint8_t>(value(digits[i * 8 + k * 2]) * 16 +
                                      value(digits[i * 8 + k * 2 + 1]));
        };
        pixels[i] = {byte(0), byte(1), byte(2), byte(3)};
      }
      TextureStore& store = scene.service<TextureStore>();
      auto made = store.create(width, height);
      if (!made) continue;
      (void)(*made)->setPixels32({0, 0, width, height}, pixels);
      (*made)->upload();
      // The texture's own name can differ from the name it is kept under, so both are saved; the
      // kept name stands in when the other is missing.
      const json& texture = member(k, "texture");
      (*made)->setName(texture.is_string() ? texture.get<std::string>() : name.get<std::string>());
      store.keep(name.get<std::string>(), *made);
    }

  SceneContentContext context(scene, types);
  BindingContext binding{scene, &types, &context};
  // Started again as they had started, without state machines entering a state.
  for (auto& m : components) {
    // A component that had not started when the game was saved is not started here either.
    if (!m.saved->value("started", false)) continue;
    if (auto* f = dynamic_cast<Fsm*>(m.component)) {
      const json& fs = member(*m.saved, "fsm");
      std::string label = fsmLabel(*m.object, *f);
      if (!fs.is_object() || !fs.contains("state") || !fs["state"].is_string()) {
        // The machine had started but was in no state, so it is only marked as started and no
        // state is restored.
        scene.markStarted(*f);
        continue;
      }
      FsmState* st = f->findState(fs["state"].get<std::string>());
      // The machine is left unmarked here, unlike in the other branches, so that it can begin from
      // its start state.
      if (!st) {
        warnings.push_back(label + " no longer has a state \"" + fs["state"].get<std::string>() +
                           "\"; it begins again from its start state");
        continue;
      }
      std::vector<bool> finished;
      if (fs.contains("finished") && fs["finished"].is_array())
        for (auto& b : fs["finished"]) finished.push_back(b.is_boolean() && b.get<bool>());
      // A different number of actions is only a warning: flags and progress are applied by index
      // as far as they go.
      if (finished.size() != st->actions().size())
        warnings.push_back(label + ": state \"" + st->name() +
                           "\" has other actions than when it was saved; its actions go on as "
                           "saved where they match");
      scene.markStarted(*f);
      f->restore(*st, finished);
      // Progress follows f->restore, which sets the state whose actions receive it. With three
      // actions and two saved elements, the third action gets nothing; null elements are skipped
      // as well.
      if (fs.contains("progress") && fs["progress"].is_array())
        for (size_t i = 0; i < st->actions().size() && i < fs["progress"].size(); ++i)
          if (!fs["progress"][i].is_null()) st->actions()[i]->restoreProgress(fs["progress"][i]);
    } else {
      // Marked first and then started by hand, so onStart runs here, before the saved fields are
      // written, and not again later.
      scene.markStarted(*m.component);
      try {
        m.component->onStart();
      } catch (const std::exception&) {
        // Its start-up failed as it may have the first time; the saved fields follow.
      }
    }
  }

  // What starting changed of the active and enabled flags goes back to the saved ones.
  for (auto& [o, saved] : matched)
    if (auto a = saved->find("active"); a != saved->end() && a->is_boolean())
      o->setActive(a->get<bool>());
  for (auto& m : components)
    if (auto e = m.saved->find("enabled"); e != m.saved->end() && e->is_boolean())
      m.component->setEnabled(e->get<bool>());

  // Saved field values over the authored ones, where they differ.
  for (auto& m : components) {
    const TypeInfo* type = types.typeOf(*m.component);
    const json& fields = member(*m.saved, "fields");
    if (type && fields.is_object())
      for (auto& [name, value] : fields.items()) {
        const FieldInfo* f = type->field(name);
        std::string owner = m.object->path() + "#" + std::string(m.component->typeName());
        // Happens when a field was removed or renamed, or has become read-only, since the save was
        // made.
        if (!f || !f->get || !f->set) {
          warnings.push_back(owner + " no longer has a field \"" + name +
                             "\"; its saved value is skipped");
          continue;
        }
        // Uses the form componentJson wrote, so the comparison is like with like, and setters with
        // effects of their own are not called for nothing.
        if (valueToJson(f->get(*m.component), &f->type) == value) continue;
        // An agent's destination comes back with its saved state: setting it would walk.
        if (dynamic_cast<NavMeshAgent*>(m.component) && name == "destination") continue;
        // Set before readValue, so the context knows which object the value belongs to.
        context.setCurrentObject(m.object);
        // A reference saved as none (null) is none, whatever its content form.
        auto read = value.is_null() ? Result<Value>(Value()) : readValue(value, f->type, context);
        Result<void> set =
            read ? f->set(*m.component, *read, binding) : Result<void>(fail(read.error()));
        if (!set)
          warnings.push_back(owner + ": field \"" + name + "\" could not take its saved value (" +
                             set.error() + "); it keeps its authored one");
      }
    // Variables come after the machine's state was restored, so what restoring did to them is
    // overwritten by the saved values.
    if (auto* f = dynamic_cast<Fsm*>(m.component); f && m.saved->contains("fsm"))
      restoreVariables(f->variables(), member(member(*m.saved, "fsm"), "variables"), context,
                       fsmLabel(*m.object, *f), "variable", warnings);
  }
  // A loop of its own, so that each component reads its private state when the fields of all
  // matched components are already in place.
  for (auto& m : components)
    if (auto extra = m.saved->find("state"); extra != m.saved->end() && extra->is_array()) {
      std::vector<double> numbers;
      for (auto& n : *extra)
        if (n.is_number()) numbers.push_back(n.get<double>());
      auto t = m.saved->find("stateText");
      m.component->readSavedState(numbers, t != m.saved->end() && t->is_string()
                                               ? textFromJson(t->get_ref<const std::string&>())
                                               : std::u16string());
    }
  // Globals are written after the start-ups too, since those may have changed them.
  restoreVariables(globals.variables(), state.value("globals", json::object()), context, "the game",
                   "global variable", warnings);

  // Nothing that started again keeps running: the save was taken with no routine running.
  scene.routines().stopWhere([](const RoutineOwner&) { return true; });

  // Set this late so that numbers drawn by the start-ups above do not move the sequence on.
  if (state.contains("random") && state["random"].is_number_unsigned())
    engineRandom().setState(state["random"].get<uint64_t>());
  // Applied only when both numbers are integers; otherwise the present screen size stays.
  if (auto s = state.find("screen"); s != state.end() && s->is_array() && s->size() == 2 &&
                                     (*s)[0].is_number_integer() && (*s)[1].is_number_integer()) {
    scene.screen().width = (*s)[0].get<int>();
    scene.screen().height = (*s)[1].get<int>();
  }
  const json& pointers = member(state, "pointers");
  float m[3];
  // The saved position has three numbers because vec wrote it; the third is a fixed 0 and is
  // dropped.
  if (pointers.contains("mouse") && readFloats(pointers["mouse"], m, 3))
    scene.input().setMousePosition({m[0], m[1]});
  if (pointers.contains("pointers") && pointers["pointers"].is_array()) {
    std::vector<EventSystem::PointerRecord> records;
    // Members missing from a record take defaults, and hovered entries that are not strings are
    // left out.
    for (auto& p : pointers["pointers"]) {
      EventSystem::PointerRecord r;
      r.id = p.value("id", -1);
      r.touch = p.value("touch", false);
      float xy[2];
      if (p.contains("position") && readFloats(p["position"], xy, 2)) r.position = {xy[0], xy[1]};
      if (p.contains("hovered") && p["hovered"].is_array())
        for (auto& h : p["hovered"])
          if (h.is_string()) r.hovered.push_back(h);
      r.lastPress = p.value("lastPress", "");
      r.clickCount = p.value("clickCount", 0);
      r.clickTime = p.value("clickTime", 0.0f);
      records.push_back(std::move(r));
    }
    // Given over in one call at the end, when the objects that the recorded paths refer to exist.
    EventSystem::of(scene).restorePointers(pointers.value("mouseSeen", false), records,
                                           pointers.value("selected", ""));
  }

  if (auto lines = state.find("debugLines"); lines != state.end() && lines->is_array()) {
    DebugLines& debug = scene.service<DebugLines>();
    // Cleared first, so lines drawn while components started do not mix with the saved ones.
    debug.clear();
    for (auto& l : *lines) {
      DebugLine line;
      // Shared by both ends and the colour, each read just before it is used; a line with one
      // damaged part is skipped whole.
      float a[4];
      if (!l.is_object() || !readFloats(l.value("start", json()), a, 3)) continue;
      line.start = {a[0], a[1], a[2]};
      if (!readFloats(l.value("end", json()), a, 3)) continue;
      line.end = {a[0], a[1], a[2]};
      if (!readFloats(l.value("color", json()), a, 4)) continue;
      line.color = {a[0], a[1], a[2], a[3]};
      line.duration = l.value("duration", 0.0f);
      line.expiresAt = l.value("expiresAt", 0.0);
      line.frame = l.value("frame", int64_t{0});
      debug.keep(line);
    }
  } else if (auto* debug = scene.findService<DebugLines>()) {
    debug->clear();
  }
  // Chosen by name alone, so every root that shares a kept root's name is kept as well.
  for (SceneObject* r : scene.roots())
    if (keptRoots.count(r->name())) loads.keepThroughLoads(*r);
  loads.countReplacement();
  // An older name stays only if the save gives none.
  scene.setName(state.value("scene", scene.name()));
  for (auto& e : loadErrors) warnings.push_back("loading stopped: " + e);
  // Success means that the scene was replaced; the caller has to look at `warnings` to learn what
  // was lost on the way.
  return {};
}

}  // namespace adv
