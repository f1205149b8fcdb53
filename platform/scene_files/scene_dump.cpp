/*
 * Builds the JSON picture of a scene from the registered field and section descriptions.
 * dumpScene() writes the scene's own values, walks the objects, whose components go through
 * dumpComponent(), then adds the sections and the cursor. The result is gathered in ordered_json
 * so that keys stay in the order they were written. A field or section that throws a
 * std::exception is logged and the dump goes on.
 */
#include "platform/scene_files/scene_dump.h"

#include "platform/scene_files/content_context.h"
#include "platform/graphics/cursor.h"
#include "platform/log/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"

namespace adv {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// Parts written by hooks and sections arrive as plain JSON; objects in them keep their
// (sorted) key order.
ordered_json ordered(const json& j) {
  // Each number kind is copied through its own type, so 3 stays an integer beside 3.0 and an
  // unsigned value above the int64_t range does not turn negative. Kinds with no JSON text form,
  // such as binary, become null.
  switch (j.type()) {
    case json::value_t::object: {
      ordered_json o = ordered_json::object();
      for (auto& [k, v] : j.items()) o[k] = ordered(v);
      return o;
    }
    case json::value_t::array: {
      ordered_json a = ordered_json::array();
      for (auto& v : j) a.push_back(ordered(v));
      return a;
    }
    case json::value_t::null:
      return nullptr;
    case json::value_t::boolean:
      return j.get<bool>();
    case json::value_t::number_integer:
      return j.get<int64_t>();
    case json::value_t::number_unsigned:
      return j.get<uint64_t>();
    case json::value_t::number_float:
      return j.get<double>();
    case json::value_t::string:
      return j.get<std::string>();
    default:
      return nullptr;
  }
}

// saveJson wins over get where a field has both. A failed read gives null, so the key still
// appears in the dump.
ordered_json fieldJson(const Component& c, const FieldInfo& f) {
  try {
    if (f.saveJson) {
      json out;
      f.saveJson(c, out);
      return ordered(out);
    }
    if (f.get) return valueToOrderedJson(f.get(c), &f.type);
  } catch (const std::exception& e) {
    engineLog().errorf("Dump: {}.{} could not be read: {}", c.typeName(), f.name, e.what());
  }
  return nullptr;
}

}  // namespace

ordered_json dumpComponent(const Component& c, const TypeRegistry& types) {
  ordered_json out = ordered_json::object();
  out["type"] = std::string(c.typeName());
  out["enabled"] = c.enabled();
  // A component whose type is not registered shows just its type and enabled flag. The loop passes
  // over "enabled" because it is already written above.
  if (const TypeInfo* type = types.typeOf(c))
    for (auto& f : type->fields)
      // Fields that content only writes (a state machine's states) have nothing to show.
      if (f.name != "enabled" && (f.get || f.saveJson)) out[f.name] = fieldJson(c, f);
  return out;
}

namespace {

ordered_json objectJson(const SceneObject& o, const TypeRegistry& types) {
  const Transform& t = o.transform();
  ordered_json out = ordered_json::object();
  out["path"] = o.path();
  out["active"] = o.activeSelf();
  out["activeInHierarchy"] = o.activeInHierarchy();
  out["tag"] = o.tag();
  out["layer"] = o.layer();
  out["position"] = valueToOrderedJson(Value(t.localPosition()));
  // Angles read back in [0, 360); adding 0 turns a -0 into 0.
  Vector3 euler = t.localEulerAngles();
  out["rotation"] =
      valueToOrderedJson(Value(Vector3{euler.x + 0.0f, euler.y + 0.0f, euler.z + 0.0f}));
  out["scale"] = valueToOrderedJson(Value(t.localScale()));
  out["worldPosition"] = valueToOrderedJson(Value(t.position()));
  ordered_json components = ordered_json::array();
  for (auto& c : o.components()) components.push_back(dumpComponent(*c, types));
  out["components"] = std::move(components);
  return out;
}

}  // namespace

ordered_json dumpScene(const Scene& scene, const TypeRegistry& types) {
  ordered_json out = ordered_json::object();
  out["scene"] = scene.name();
  out["frame"] = scene.time().frameCount();
  out["time"] = valueToOrderedJson(Value(scene.time().time()));
  ordered_json objects = ordered_json::array();
  scene.forEachObject([&](SceneObject& o) { objects.push_back(objectJson(o, types)); });
  out["objects"] = std::move(objects);
  for (auto& s : types.sceneSections()) {
    if (!s.dump) continue;
    // Stays null if the hook writes nothing; after an exception, whatever the hook had written by
    // then is still dumped.
    json part;
    try {
      s.dump(scene, part);
    } catch (const std::exception& e) {
      engineLog().errorf("Dump: section {} could not be written: {}", s.key, e.what());
    }
    out[s.key] = ordered(part);
  }
  // The process-wide cursor as it stands: picture (null for the system pointer), hotspot
  // and drawing mode.
  const CursorState& cursor = currentCursor();
  ordered_json c = ordered_json::object();
  // Both arms are ordered_json so that the conditional has one type and a missing texture gives
  // JSON null.
  c["texture"] = cursor.texture ? ordered_json(cursor.texture->name()) : ordered_json(nullptr);
  c["hotspot"] = valueToOrderedJson(Value(cursor.hotspot));
  // The dereference needs the cursor's mode to have a registered name.
  c["mode"] = *EnumTraits<CursorMode>::info().nameOf(static_cast<int>(cursor.mode));
  out["cursor"] = std::move(c);
  return out;
}

}  // namespace adv
