/*
 * Splits reference paths into object, component type and component name, and builds such a path
 * for a given component. referenceTo is the counterpart of parseReferencePath and uses
 * componentName to tell components of one type apart.
 */
#include "platform/binding/reference_path.h"

#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"

namespace adv {

// "/Door#Fsm:State" gives object "/Door", type "Fsm" and name "State". Only syntax is checked;
// whether the object exists is left to the caller.
Result<ReferencePath> parseReferencePath(std::string_view path) {
  auto bad = [&](std::string_view why) {
    return fail("reference \"" + std::string(path) + "\": " + std::string(why));
  };
  if (path.empty() || path.front() != '/')
    return bad("a reference is a path from the root, like \"/Door\"");
  ReferencePath out;
  size_t hash = path.find('#');
  // Without a '#', `hash` is npos and substr takes the whole path.
  out.object = path.substr(0, hash);
  if (out.object.size() < 2 || out.object.back() == '/' ||
      out.object.find("//") != std::string_view::npos)
    return bad("empty object name in the path");
  if (hash == std::string_view::npos) return out;
  std::string_view rest = path.substr(hash + 1);
  // The first colon splits, so any later one belongs to the name.
  size_t colon = rest.find(':');
  out.componentType = rest.substr(0, colon);
  if (out.componentType.empty()) return bad("no component type after \"#\"");
  if (colon != std::string_view::npos) {
    out.componentName = rest.substr(colon + 1);
    if (out.componentName->empty()) return bad("no component name after \":\"");
  }
  return out;
}

// Gives an empty string when the scene has no registry, or the component has no readable "name"
// field or one that is not text.
std::string componentName(const Component& c) {
  const TypeRegistry* types = c.scene().types();
  if (!types) return {};
  auto v = types->getField(c, "name");
  if (!v) return {};
  auto* text = v->get<std::u16string>();
  return text ? utf16ToUtf8(*text) : std::string();
}

std::string referenceTo(const Component& c) {
  const SceneObject& o = c.sceneObject();
  std::string base = o.path() + "#" + std::string(c.typeName());
  // The type alone is enough when a lookup by type already finds this component.
  if (o.getComponentByTypeName(c.typeName()) == &c) return base;
  std::string name = componentName(c);
  if (name.empty()) return base;
  for (auto& other : o.components())
    if (other->typeName() == c.typeName() && componentName(*other) == name)
      return other.get() == &c ? base + ":" + name : base;
  return base;
}

}  // namespace adv
