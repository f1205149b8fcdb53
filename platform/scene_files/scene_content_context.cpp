/*
 * Turns reference paths and JSON into scene objects and values, and holds back work that has to
 * wait. defer() stores each job with the location current at that moment; runDeferred() later runs
 * them first to last and puts that location before an error.
 */
#include "platform/scene_files/scene_content_context.h"

#include "platform/binding/binder.h"
#include "platform/binding/reference_path.h"
#include "platform/scene_files/value_json.h"
#include "platform/scene/scene.h"

namespace adv {

Result<Value> SceneContentContext::valueFromJson(const nlohmann::json& json,
                                                 const FieldType& type) {
  return readValue(json, type, *this);
}

Result<SceneObject*> SceneContentContext::resolveObject(std::string_view path) {
  return findObject(scene_, path);
}

Result<Component*> SceneContentContext::resolveComponent(std::string_view path) {
  return findComponent(scene_, path, [this](const Component& c) { return nameOf(c); });
}

void SceneContentContext::defer(std::function<Result<void>()> work) {
  deferred_.emplace_back(location_, std::move(work));
}

Result<void> SceneContentContext::runDeferred() {
  // Index loop: work may defer more work.
  for (size_t i = 0; i < deferred_.size(); ++i) {
    // Moved out before the call, because work() may defer more and so reallocate deferred_, which
    // would leave a reference to this element dangling.
    auto [location, work] = std::move(deferred_[i]);
    Result<void> r;
    try {
      r = work();
    } catch (const std::exception& e) {
      r = fail(std::string("failed: ") + e.what());
    }
    if (!r) {
      // Jobs after the failed one are dropped.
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

std::string SceneContentContext::nameOf(const Component& c) const {
  auto it = declaredNames_.find(&c);
  return it != declaredNames_.end() ? it->second : componentName(c);
}

}  // namespace adv
