#pragma once
// The ContentContext of one scene: converts JSON to values, resolves reference paths
// against the scene's objects and collects deferred work. The scene loader uses it while
// loading; the `adventure` command uses it to read the values of scripted steps.
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/scene_files/content_context.h"

namespace adv {

class SceneContentContext : public ContentContext {
 public:
  SceneContentContext(Scene& scene, const TypeRegistry& types) : scene_(scene), types_(types) {}

  Scene& scene() override { return scene_; }
  const TypeRegistry& types() override { return types_; }
  SceneObject* currentObject() override { return current_; }
  void setCurrentObject(SceneObject* o) { current_ = o; }
  std::string contentFolder() override { return folder_; }
  void setContentFolder(std::string folder) { folder_ = std::move(folder); }

  Result<Value> valueFromJson(const nlohmann::json& json, const FieldType& type) override;
  Result<SceneObject*> resolveObject(std::string_view path) override;
  Result<Component*> resolveComponent(std::string_view path) override;

  // Deferred work remembers the location set at the time (an error prefix such as
  // "/Door: component 0 (Fsm)").
  void defer(std::function<Result<void>()> work) override;
  void setLocation(std::string location) { location_ = std::move(location); }
  // Runs the deferred work in order (including work deferred meanwhile); the first error
  // stops it and is returned with its location.
  Result<void> runDeferred();

  // While a scene loads, components have no field values yet: "#Type:Name" matches the
  // name the file declares for them.
  void declareComponentName(const Component& c, std::string name);

 private:
  std::string nameOf(const Component& c) const;

  Scene& scene_;
  const TypeRegistry& types_;
  SceneObject* current_ = nullptr;
  std::string folder_;
  std::string location_;
  std::vector<std::pair<std::string, std::function<Result<void>()>>> deferred_;
  std::unordered_map<const Component*, std::string> declaredNames_;
};

}  // namespace adv
