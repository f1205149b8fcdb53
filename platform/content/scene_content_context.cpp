/*
 * Resolves the references met while content is read against one scene, and holds back work that
 * has to wait. Reading a value passes this context along, so nested references come back to
 * resolveObject or resolveComponent. Names declared during loading take part in component lookup.
 * Deferred work is queued with its location and run by runDeferred.
 */
#include "platform/content/scene_content_context.h"

#include "platform/content/reference_path.h"
#include "platform/content/value_json.h"
#include "platform/scene/scene.h"

namespace adv {

Result<Value> SceneContentContext::valueFromJson(const nlohmann::json& json,
                                                 const FieldType& type) {
  return readValue(json, type, *this);
}

Result<SceneObject*> SceneContentContext::resolveObject(std::string_view path) {
  auto ref = parseReferencePath(path);
  if (!ref) return fail(ref.error());
  if (ref->namesComponent())
    return fail("reference \"" + std::string(path) + "\" names a component, not an object");
  SceneObject* o = scene_.findByPath(ref->object);
  if (!o) return fail("reference \"" + std::string(path) + "\": no such object");
  return o;
}

Result<Component*> SceneContentContext::resolveComponent(std::string_view path) {
  auto ref = parseReferencePath(path);
  if (!ref) return fail(ref.error());
  if (!ref->namesComponent())
    return fail("reference \"" + std::string(path) + "\" names an object; a component is " +
                "named by \"" + std::string(path) + "#Type\"");
  SceneObject* o = scene_.findByPath(ref->object);
  if (!o)
    return fail("reference \"" + std::string(path) + "\": no object " + std::string(ref->object));
  // The first match in component order wins. The type name must be equal, so a base type's name
  // does not find a derived component; without a name in the reference, the type alone decides.
  for (auto& c : o->components()) {
    if (c->typeName() != ref->componentType) continue;
    if (!ref->componentName || nameOf(*c) == *ref->componentName) return c.get();
  }
  std::string what = std::string(ref->componentType);
  if (ref->componentName) what += " named \"" + std::string(*ref->componentName) + "\"";
  return fail("reference \"" + std::string(path) + "\": " + o->path() + " has no " + what);
}

// Keeps the location current at this moment, so that an error raised much later still points to
// the content that asked for the work.
void SceneContentContext::defer(std::function<Result<void>()> work) {
  deferred_.emplace_back(location_, std::move(work));
}

Result<void> SceneContentContext::runDeferred() {
  // Index loop: work may defer more work.
  for (size_t i = 0; i < deferred_.size(); ++i) {
    // Moved into locals before running: work that defers more can make the vector reallocate,
    // which would invalidate a reference to the running entry.
    auto [location, work] = std::move(deferred_[i]);
    Result<void> r;
    try {
      r = work();
    } catch (const std::exception& e) {
      r = fail(std::string("failed: ") + e.what());
    }
    if (!r) {
      // The first failure drops the work still queued, so a later run does not pick up leftovers.
      deferred_.clear();
      return fail(location.empty() ? r.error() : location + ": " + r.error());
    }
  }
  deferred_.clear();
  return {};
}

void SceneContentContext::declareComponentName(const Component& c, std::string name) {
  declaredNames_[&c] = std::move(name);
}

// A declared name takes precedence over the component's own.
std::string SceneContentContext::nameOf(const Component& c) const {
  auto it = declaredNames_.find(&c);
  return it != declaredNames_.end() ? it->second : componentName(c);
}

}  // namespace adv
