/*
 * Builds a scene from its JSON in passes. SceneLoader first creates the objects with their
 * components, then runs the registered sections, then sets the component fields, and last runs the
 * deferred work, so a field can refer to an object or component that stands later in the file.
 * Components wait for their fields in pending_, which points into the JSON tree. The first error
 * ends the load; messages carry marks for JSON nodes, which loadSceneObjects() resolves through
 * placeMarks(). loadSceneJson() wraps this in a new Scene and starts it.
 */
#include "platform/scene_files/scene_loader.h"

#include <algorithm>
#include <filesystem>
#include <memory_resource>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/core/nearest_name.h"
#include "platform/scene_files/field_json.h"
#include "platform/scene_files/json_keys.h"
#include "platform/scene_files/json_positions.h"
#include "platform/scene_files/json_text.h"
#include "platform/scene_files/scene_content_context.h"
#include "platform/core/wording.h"
#include "platform/graphics/texture_store.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/layer_table.h"

namespace adv {
namespace {

using nlohmann::json;

// Other keys ("globals", ...) belong to the modules that register them.
const std::vector<std::string> kBuiltInKeys(kSceneLoaderKeys.begin(), kSceneLoaderKeys.end());
const KeyCheck kObjectKeyCheck{.known = {"name", "tag", "layer", "active", "position", "rotation",
                                      "scale", "rect", "components", "children"},
                           .marked = true};

// Serves one load() call, as pending_ is not emptied afterwards. The JSON tree must stay alive and
// unchanged until load() returns, because pending_ holds pointers to its nodes and siblingNames_
// holds views of its strings.
class SceneLoader {
 public:
  SceneLoader(Scene& scene, const TypeRegistry& types, std::string_view file)
      : scene_(scene), types_(types), file_(file), ctx_(scene, types), siblingNames_(&arena_) {
    ctx_.setContentFolder(std::filesystem::path(file_).parent_path().string());
  }
  const std::string& file() const { return file_; }

  // The order of the steps matters. Layers come before objects, because readLayer() looks names up
  // in the LayerTable that readLayers() fills. Sections run when the objects exist but before
  // component fields are set. A key that is absent skips its step.
  Result<void> load(const json& root) {
    if (!root.is_object()) return fail(file_ + ": " + markJson(root) + "a scene file holds a JSON object");
    KeyCheck topLevel{.known = kBuiltInKeys, .marked = true};
    // A section that can be dumped but has no load hook adds no key here.
    for (auto& s : types_.sceneSections())
      if (s.load) topLevel.known.push_back(s.key);
    if (auto r = checkKeys(root, topLevel); !r) return fail(file_ + ": " + r.error());
    if (auto it = root.find("screen"); it != root.end())
      if (auto r = readScreen(*it); !r) return r;
    if (auto it = root.find("layers"); it != root.end())
      if (auto r = readLayers(*it); !r) return r;
    if (auto it = root.find("sortingLayers"); it != root.end())
      if (auto r = readSortingLayers(*it); !r) return r;
    if (auto it = root.find("objects"); it != root.end()) {
      if (!it->is_array()) return fail(file_ + ": " + markJson(*it) + "\"objects\" must be an array");
      for (size_t i = 0; i < it->size(); ++i)
        if (auto r = createObject((*it)[i], nullptr, "objects[" + std::to_string(i) + "]"); !r)
          return r;
    }
    for (auto& s : types_.sceneSections()) {
      auto it = root.find(s.key);
      if (it == root.end() || !s.load) continue;
      ctx_.setCurrentObject(nullptr);
      ctx_.setLocation(s.key);
      if (auto r = guarded([&] { return s.load(*it, ctx_); }); !r)
        return fail(file_ + ": " + s.key + ": " + markJson(*it) + r.error());
    }
    // pending_ follows the file depth first: a parent's components come before those of its
    // children, since createObject() handles "components" before "children".
    for (auto& p : pending_)
      if (auto r = setFields(p); !r) return r;
    ctx_.setCurrentObject(nullptr);
    if (auto r = ctx_.runDeferred(); !r) return fail(file_ + ": " + r.error());
    return {};
  }

 private:
  // A component waiting for its fields; `rect` is the object's "rect" for a RectTransform.
  struct Pending {
    Component* component;
    const TypeInfo* type;
    const json* fields;
    const json* rect;
    std::pmr::string where;  // "/Door: component 1 (MapClicker)"
  };

  // Registered hooks may throw; a std::exception becomes an ordinary error here, so the caller can
  // add the file and place to it. Other exception types pass through.
  template <class F>
  static Result<void> guarded(F&& f) {
    try {
      return f();
    } catch (const std::exception& e) {
      return fail(std::string("failed: ") + e.what());
    }
  }

  Error error(std::string_view where, std::string_view what) const {
    return fail(file_ + ": " + std::string(where) + ": " + std::string(what));
  }
  // The same about a node of the file, whose position the message takes.
  Error error(const json& node, std::string_view where, std::string_view what) const {
    return error(where, markJson(node) + std::string(what));
  }

  Result<void> readScreen(const json& j) {
    if (!j.is_object())
      return error(j, "screen", "expected an object, got " + std::string(jsonKindName(j)));
    if (auto r = checkKeys(
            j, {.known = {"width", "height", "fullScreen", "targetFrameRate"}, .marked = true});
        !r)
      return error("screen", r.error());
    Screen& s = scene_.screen();
    for (auto& [key, value] : j.items()) {
      // Compared as 64 bits before it is narrowed: a width of 4294967297 is refused, where an int
      // would have wrapped to 1. A float such as 800.0 is refused too, even though its value is
      // whole.
      auto whole = [&, &key = key, &value = value](int lo, int hi, int& out) -> Result<void> {
        if (!value.is_number_integer() || value.get<int64_t>() < lo || value.get<int64_t>() > hi)
          return error(value, "screen", inQuotes(key) + ": expected an integer from " +
                                     std::to_string(lo) + " to " + std::to_string(hi) + ", got " +
                                     value.dump());
        out = value.get<int>();
        return {};
      };
      Result<void> r;
      if (key == "width")
        r = whole(1, 65535, s.width);
      else if (key == "height")
        r = whole(1, 65535, s.height);
      else if (key == "targetFrameRate")
        r = whole(-1, 10000, s.targetFrameRate);
      else if (key == "fullScreen") {
        if (!value.is_boolean())
          return error(value, "screen",
                       "\"fullScreen\": expected bool, got " + std::string(jsonKindName(value)));
        s.fullScreen = value.get<bool>();
      }
      if (!r) return r;
    }
    return {};
  }

  Result<void> readLayers(const json& j) {
    if (!j.is_object())
      return error(j, "layers",
                   "expected an object of name: number, got " + std::string(jsonKindName(j)));
    // Gathered first and handed over in one setLayers() call, so a malformed entry is reported
    // before the table is touched.
    std::vector<std::pair<std::string, int>> named;
    for (auto& [name, value] : j.items()) {
      if (!value.is_number_integer())
        return error(value, "layers", inQuotes(name) + ": expected a layer number, got " + value.dump());
      auto n = value.get<int64_t>();
      if (n < 0 || n >= LayerTable::kLayerCount)
        return error(value, "layers",
                     inQuotes(name) + ": layer " + value.dump() + " is out of range (0 to 31)");
      named.emplace_back(name, static_cast<int>(n));
    }
    // Numbers in order, so that an error names the same pair whatever the key order.
    std::stable_sort(named.begin(), named.end(),
                     [](auto& a, auto& b) { return a.second < b.second; });
    if (auto r = scene_.service<LayerTable>().setLayers(named); !r)
      return error(j, "layers", r.error());
    return {};
  }

  Result<void> readSortingLayers(const json& j) {
    if (!j.is_array())
      return error(j, "sortingLayers",
                   "expected an array of names, got " + std::string(jsonKindName(j)));
    std::vector<std::string> names;
    for (auto& n : j) {
      if (!n.is_string()) return error(n, "sortingLayers", "expected a name, got " + n.dump());
      names.push_back(n.get<std::string>());
    }
    if (auto r = scene_.service<LayerTable>().setSortingLayers(std::move(names)); !r)
      return error(j, "sortingLayers", r.error());
    return {};
  }

  // Creates one object, its components and then its children by recursion. `where` names the place
  // for messages until the object has a path: "objects[0]" for a root, "/Door: children[1]" for a
  // child. Depth is bounded for JSON from parseJson(): each level of children adds an array and an
  // object, so a kMaxJsonDepth of 200 allows about 99 levels of objects.
  Result<void> createObject(const json& j, SceneObject* parent, const std::string& where) {
    if (!j.is_object())
      return error(j, where, "expected an object, got " + std::string(jsonKindName(j)));
    auto nameIt = j.find("name");
    if (nameIt == j.end()) return error(j, where, "\"name\" is missing");
    if (!nameIt->is_string() || nameIt->get_ref<const std::string&>().empty())
      return error(*nameIt, where, "\"name\" must be a non-empty string, got " + nameIt->dump());
    // Taken by reference, as the sibling set keeps a string_view of it; a local copy would leave
    // that view dangling.
    const std::string& name = nameIt->get_ref<const std::string&>();
    if (name.find('/') != std::string::npos)
      return error(*nameIt, where,
                   "the name " + inQuotes(name) + " holds \"/\", which paths use between names");
    SiblingNames& siblings = siblingNamesOf(parent);
    if (siblings.names.contains(name))
      return error(*nameIt, where, "duplicate name: " +
                              (parent ? parent->path() + " already has a child named "
                                      : std::string("another root object is named ")) +
                              inQuotes(name));

    SceneObject* o = scene_.createObject(name, parent);
    // The set and the count are kept level with the new sibling, so the next siblingNamesOf()
    // finds equal counts and does not rescan: after three roots in a new scene, counted and
    // roots().size() are both 3.
    siblings.names.insert(name);
    ++siblings.counted;
    const std::string path = o->path();
    // Done once the object exists, so that the message can give its path.
    if (auto r = checkKeys(j, kObjectKeyCheck); !r)
      return error(path, r.error());

    if (auto it = j.find("tag"); it != j.end()) {
      if (!it->is_string())
        return error(*it, path, "\"tag\": expected string, got " + std::string(jsonKindName(*it)));
      o->setTag(it->get<std::string>());
    }
    if (auto it = j.find("layer"); it != j.end()) {
      auto r = readLayer(*it);
      if (!r) return error(*it, path, r.error());
      o->setLayer(*r);
    }
    if (auto it = j.find("active"); it != j.end()) {
      if (!it->is_boolean())
        return error(*it, path, "\"active\": expected bool, got " + std::string(jsonKindName(*it)));
      o->setActive(it->get<bool>());
    }
    if (j.contains("rect") && j.contains("position"))
      return error(j, path, "an interface element has \"rect\" in place of \"position\", not both");
    // A missing key leaves the transform's value as it is. The dereference relies on
    // valueFromJson() returning the Vector3 kind it was asked for.
    auto vector3 = [&](const char* key, auto apply) -> Result<void> {
      auto it = j.find(key);
      if (it == j.end()) return {};
      auto v = ctx_.valueFromJson(*it, FieldType{ValueKind::Vector3});
      if (!v) return error(*it, path, inQuotes(key) + ": " + v.error());
      apply(*v->get<Vector3>());
      return {};
    };
    Transform& t = o->transform();
    if (auto r = vector3("position", [&](Vector3 v) { t.setLocalPosition(v); }); !r) return r;
    if (auto r = vector3("rotation", [&](Vector3 v) { t.setLocalEulerAngles(v); }); !r) return r;
    if (auto r = vector3("scale", [&](Vector3 v) { t.setLocalScale(v); }); !r) return r;

    if (auto r = createComponents(j, *o); !r) return r;

    if (auto it = j.find("children"); it != j.end()) {
      if (!it->is_array()) return error(*it, path, "\"children\" must be an array");
      for (size_t i = 0; i < it->size(); ++i)
        if (auto r = createObject((*it)[i], o, path + ": children[" + std::to_string(i) + "]"); !r)
          return r;
    }
    return {};
  }

  // Gives a number from 0 to kLayerCount - 1. A name has to be in the LayerTable already, where a
  // negative result means it is unknown; a number needs no name there. The errors carry no place,
  // so createObject() adds the path and position.
  Result<int> readLayer(const json& j) {
    if (j.is_string()) {
      int n = scene_.service<LayerTable>().layer(j.get_ref<const std::string&>());
      if (n < 0) return fail("layer " + j.dump() + " is not defined in \"layers\"");
      return n;
    }
    if (j.is_number_integer()) {
      auto n = j.get<int64_t>();
      if (n < 0 || n >= LayerTable::kLayerCount)
        return fail("layer " + j.dump() + " is out of range (0 to 31)");
      return static_cast<int>(n);
    }
    return fail("\"layer\": expected a layer name or number, got " + std::string(jsonKindName(j)));
  }

  Result<void> createComponents(const json& j, SceneObject& o) {
    const std::string path = o.path();
    const json* list = nullptr;
    if (auto it = j.find("components"); it != j.end()) {
      if (!it->is_array()) return error(*it, path, "\"components\" must be an array");
      list = &*it;
    }
    const json* rect = nullptr;
    if (auto it = j.find("rect"); it != j.end()) rect = &*it;

    // An interface element's "rect" goes to its RectTransform, listed or added first.
    bool rectListed = false;
    // With "rect" and the components [MapClicker], a RectTransform is added first and takes the
    // rect. With [MapClicker, RectTransform], nothing is added and the entry at index 1 takes it.
    if (rect) {
      // Checking for the field here is what lets setFields() dereference field("rect") without a
      // test.
      const TypeInfo* rt = types_.find("RectTransform");
      if (!rt || !rt->field("rect"))
        return error(*rect, path, "rect is only allowed on interface elements");
      // A malformed entry is merely passed over here; the loop below reports it with its index.
      // value() gives null for an entry without "type", which does not match the name.
      if (list)
        for (auto& c : *list)
          if (c.is_object() && c.value("type", json()) == "RectTransform") rectListed = true;
      if (!rectListed) {
        auto r = addComponent(o, *rt, nullptr, rect, path + ": RectTransform (from \"rect\")");
        if (!r) return r;
      }
    }
    if (!list) return {};
    for (size_t i = 0; i < list->size(); ++i) {
      const json& c = (*list)[i];
      std::string where = path + ": component " + std::to_string(i);
      if (!c.is_object())
        return error(c, where, "expected an object, got " + std::string(jsonKindName(c)));
      auto typeIt = c.find("type");
      if (typeIt == c.end()) return error(c, where, "\"type\" is missing");
      if (!typeIt->is_string())
        return error(*typeIt, where, "\"type\" must be a type name, got " + typeIt->dump());
      const std::string& typeName = typeIt->get_ref<const std::string&>();
      const TypeInfo* type = types_.find(typeName);
      if (!type)
        return error(*typeIt, where, "unknown type " + inQuotes(typeName) +
                                nameHint(typeName, types_.names(TypeCategory::Component)));
      if (type->category != TypeCategory::Component)
        return error(*typeIt, where, typeName + " is a state-machine action, not a component");
      bool takesRect = rect && rectListed && typeName == "RectTransform";
      if (takesRect) rectListed = false;  // only the first listed one
      auto r =
          addComponent(o, *type, &c, takesRect ? rect : nullptr, where + " (" + typeName + ")");
      if (!r) return r;
    }
    return {};
  }

  Result<void> addComponent(SceneObject& o, const TypeInfo& type, const json* fields,
                            const json* rect, std::string where) {
    if (!type.create) return error(where, type.name + " cannot be created");
    std::unique_ptr<Object> made = type.create();
    // The cast comes before release(), so an object that is no Component is still freed by `made`
    // on the error path. Once the cast has succeeded, ownership passes straight to the unique_ptr
    // given to attach().
    auto* c = dynamic_cast<Component*>(made.get());
    if (!c) return error(where, type.name + " is not a component type");
    made.release();
    o.attach(std::unique_ptr<Component>(c));
    // Declared before component fields are read, because a reference in one component may name
    // another whose own "name" field is not set yet. A "name" that is not a string is left for
    // setFields() to deal with.
    if (fields)
      if (auto it = fields->find("name"); it != fields->end() && it->is_string())
        ctx_.declareComponentName(*c, it->get<std::string>());
    pending_.push_back({c, &type, fields, rect, std::pmr::string(where, &arena_)});
    return {};
  }

  // Fills one queued component. A RectTransform added for "rect" has no fields of its own, so just
  // its rect and the type's check apply.
  Result<void> setFields(const Pending& p) {
    ctx_.setCurrentObject(&p.component->sceneObject());
    if (p.fields) {
      const TypeInfo& type = *p.type;
      if (auto r = checkKeys(
              *p.fields, {.noun = "field", .besides = "type", .marked = true},
              [&](std::string_view key) { return type.field(key) != nullptr; },
              [&] { return type.fieldNames(); });
          !r)
        return error(p.where, r.error());
      // Fields in the order the type declares them, so a type controls what comes first.
      for (auto& f : p.type->fields) {
        auto it = p.fields->find(f.name);
        if (it == p.fields->end()) continue;
        if (auto r = setField(*p.component, f, *it, p.where); !r) return r;
      }
    }
    // Comes after the listed fields, so if the entry has a "rect" field of its own, the object's
    // rect is applied after it.
    if (p.rect)
      if (auto r = setField(*p.component, *p.type->field("rect"), *p.rect, p.where); !r) return r;
    if (p.type->validate) {
      // Once every field of the scene is set, as fields may refer to one another.
      ctx_.setLocation((p.fields ? markJson(*p.fields) : std::string()).append(p.where));
      // Held as a Ref and tested when the check runs, since the component may be gone by then; a
      // missing one counts as passed.
      Ref<Component> c(p.component);
      ctx_.defer([c, check = p.type->validate]() -> Result<void> {
        return c ? check(*c) : Result<void>{};
      });
    }
    return {};
  }

  Result<void> setField(Component& c, const FieldInfo& f, const json& value,
                        std::string_view where) {
    std::string at = std::string(where) + ": field " + inQuotes(f.name);
    // Set before the conversion, as defer() copies the location at the moment of the call; work
    // deferred while this field is read then reports this field.
    ctx_.setLocation(markJson(value) + at);
    Result<void> r = guarded([&] { return setFieldFromJson(c, f, value, ctx_); });
    if (!r) return fail(file_ + ": " + at + ": " + markJson(value) + r.error());
    return {};
  }

  Scene& scene_;
  const TypeRegistry& types_;
  std::string file_;
  SceneContentContext ctx_;
  // What the loader keeps until the load is over, which would otherwise sit between the
  // scene's own small blocks on the heap, each a gap that freeing the scene's blocks must
  // merge with: a large scene would unload at several times the cost per object of a
  // small one. Freed at once with the loader.
  std::pmr::monotonic_buffer_resource arena_;
  // Declared after arena_, as is siblingNames_: members are destroyed in reverse order, so the
  // strings and nodes go before the memory they lie in.
  std::vector<Pending> pending_;

  // The names among the children of an object (nullptr: the roots), so that the check for
  // a unique name costs no scan of the siblings. The names are the file's own or the
  // objects', which outlast the loader.
  struct SiblingNames {
    explicit SiblingNames(std::pmr::memory_resource* arena) : names(arena) {}
    size_t counted = 0;  // the siblings the names were taken from
    std::pmr::unordered_set<std::string_view> names;
  };
  std::pmr::unordered_map<const SceneObject*, SiblingNames> siblingNames_;

  // Taken again from the scene when it holds siblings that the loader did not create.
  SiblingNames& siblingNamesOf(const SceneObject* parent) {
    SiblingNames& s = siblingNames_.try_emplace(parent, &arena_).first->second;
    const auto& siblings = parent ? parent->children() : scene_.roots();
    // In a scene that already holds 5 roots, counted starts at 0, so the 5 names are taken; the
    // loader's next root then brings both counts to 6.
    if (s.counted != siblings.size()) {
      s.names.clear();
      for (const SceneObject* o : siblings) s.names.insert(o->name());
      s.counted = siblings.size();
    }
    return s;
  }
};

}  // namespace

// Adds the file's objects to `scene`, which may already hold others. On an error the objects
// created so far stay in it; loadSceneJson() drops the whole scene in that case.
Result<void> loadSceneObjects(Scene& scene, const json& root, std::string_view fileName,
                              const TypeRegistry& types, const JsonPositions* positions) {
  // Picture files are named relative to the folder of the scene file being loaded (also
  // when a running scene loads another one).
  scene.service<TextureStore>().setContentFolder(
      std::filesystem::path(fileName).parent_path().string());
  SceneLoader loader(scene, types, fileName);
  // The loader's messages quote parsed text as it is, so readableText() is applied here, once, to
  // the whole message.
  if (auto r = loader.load(root); !r)
    return fail(placeMarks(readableText(r.error()), positions, fileName));
  return {};
}

Result<std::unique_ptr<Scene>> loadSceneJson(const json& root, std::string_view fileName,
                                             const TypeRegistry& types,
                                             const JsonPositions* positions) {
  auto scene = std::make_unique<Scene>();
  scene->setTypes(&types);
  scene->setName(sceneNameOf(fileName));
  scene->beginLoading();
  // Passed on as it stands: loadSceneObjects() has already made the text readable, and
  // readableText() is to be applied once.
  if (auto r = loadSceneObjects(*scene, root, fileName, types, positions); !r)
    return fail(r.error());
  try {
    // Starting the scene can throw; that text has not been through readableText() yet, unlike the
    // errors above.
    scene->finishLoading();
  } catch (const std::exception& e) {
    return fail(std::string(fileName) + ": starting the scene failed: " + readableText(e.what()));
  }
  // Run on the started scene, and only when the steps before have succeeded. No return value is
  // looked at, so a check cannot refuse the scene by returning something.
  for (auto& check : types.loadChecks()) check(*scene);
  return scene;
}

Result<std::unique_ptr<Scene>> loadSceneText(std::string_view text, std::string_view fileName,
                                             const TypeRegistry& types) {
  JsonPositions positions;
  auto root = parseJson(text, fileName, &positions);
  if (!root) return fail(root.error());
  return loadSceneJson(*root, fileName, types, &positions);
}

Result<std::unique_ptr<Scene>> loadSceneFile(const std::string& path, const TypeRegistry& types) {
  JsonPositions positions;
  auto root = readJsonFile(path, &positions);
  if (!root) return fail(root.error());
  return loadSceneJson(*root, path, types, &positions);
}

// Drops the folder and the last extension: "scenes/hall.json" gives "hall", and "hall.night.json"
// gives "hall.night".
std::string sceneNameOf(std::string_view path) {
  return std::filesystem::path(path).stem().string();
}

}  // namespace adv
