// `adventure types NAME` for every registered type: the defaults it shows are the values a
// freshly loaded scene gives a component or action of that type that content left alone.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "apps/types_command.h"
#include "apps/gameplay_types.h"
#include "platform/scene_files/scene_loader.h"
#include "platform/fsm/fsm.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"

namespace adv::testing {
namespace {

using nlohmann::json;

const TypeRegistry& allTypes() {
  return contentTypes();
}

// The default after "default " on each field line of the description, by field name.
std::map<std::string, std::string> shownDefaults(const std::string& description) {
  std::map<std::string, std::string> out;
  std::istringstream lines(description);
  std::string line;
  while (std::getline(lines, line)) {
    size_t at = line.find(" default ");
    if (line.rfind("  ", 0) != 0 || at == std::string::npos) continue;
    std::string name = line.substr(2, line.find(' ', 2) - 2);
    std::string value = line.substr(at + 9);
    if (size_t ro = value.find("  (read-only)"); ro != std::string::npos) value.resize(ro);
    out[name] = value;
  }
  return out;
}

// A scene holding one untouched instance of the type (an action in a one-state machine), on
// an object named as the one `types` builds its default instance on.
json sceneWith(const TypeInfo& type) {
  json component = {{"type", type.name}};
  if (type.category == TypeCategory::Action)
    component = {{"type", "Fsm"}, {"states", {{"Only", {{"actions", {{{"type", type.name}}}}}}}}};
  return {{"objects", {{{"name", std::string(TypeRegistry::kDefaultObjectName)}, {"components", {component}}}}}};
}

const Object* instanceIn(const Scene& scene, const TypeInfo& type) {
  SceneObject* holder = scene.find(TypeRegistry::kDefaultObjectName);
  if (!holder) return nullptr;
  if (type.category == TypeCategory::Component) return holder->getComponentByTypeName(type.name);
  auto* fsm = holder->getComponent<Fsm>();
  FsmState* state = fsm ? fsm->findState("Only") : nullptr;
  return state && !state->actions().empty() ? state->actions().front().get() : nullptr;
}

TEST(TypesDefaults, EveryTypeShowsTheDefaultsALoadedSceneGets) {
  const TypeRegistry& types = allTypes();
  ASSERT_GT(types.all().size(), 20u);
  for (const TypeInfo* type : types.all()) {
    SCOPED_TRACE(type->name);
    std::ostringstream out, err;
    ASSERT_EQ(describeType(types, type->name, out, err), 0) << err.str();
    auto shown = shownDefaults(out.str());
    ASSERT_EQ(shown.size(), type->fields.size()) << out.str();

    auto scene = loadSceneJson(sceneWith(*type), "defaults.json", types);
    ASSERT_TRUE(scene) << scene.error();
    const Object* loaded = instanceIn(*scene.value(), *type);
    ASSERT_NE(loaded, nullptr);
    for (auto& f : type->fields)
      EXPECT_EQ(shown[f.name], fieldValueText(f, *loaded)) << "field " << f.name;
  }
}

}  // namespace
}  // namespace adv::testing
