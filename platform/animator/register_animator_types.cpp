#include "platform/animator/register_animator_types.h"

#include "platform/animator/animator.h"
#include "platform/animator/animator_controller_json.h"
#include "platform/content/content_context.h"
#include "platform/reflect/type_registry.h"

namespace adv {
namespace {

using nlohmann::json;

Value parameterValue(const AnimatorParameter& p) {
  switch (p.type) {
    case AnimatorParameterType::Float:
      return Value(p.floatValue);
    case AnimatorParameterType::Int:
      return Value(p.intValue);
    default:
      return Value(p.boolValue);
  }
}

// The graph, read from content; a dump shows its state names.
FieldInfo controllerField() {
  FieldInfo f;
  f.name = "controller";
  f.type = FieldType{ValueKind::Record};
  f.get = [](const Object&) { return Value(); };
  f.loadJson = [](Object& o, const json& j, ContentContext& context) -> Result<void> {
    auto controller = readAnimatorController(j, context);
    if (!controller) return fail(controller.error());
    static_cast<Animator&>(o).setController(std::move(*controller));
    return {};
  };
  f.saveJson = [](const Object& o, json& out) {
    auto* controller = static_cast<const Animator&>(o).controller();
    out = controller ? animatorControllerSummary(*controller) : json();
  };
  return f;
}

// The parameters' current values by name (read-only; triggers show whether they are set).
FieldInfo parametersField() {
  FieldInfo f;
  f.name = "parameters";
  f.type = FieldType{ValueKind::Record};
  f.get = [](const Object& o) {
    ValueRecord record;
    for (auto& p : static_cast<const Animator&>(o).parameters())
      record.fields.emplace_back(p.name, parameterValue(p));
    return Value(std::move(record));
  };
  f.saveJson = [](const Object& o, json& out) {
    out = json::object();
    for (auto& p : static_cast<const Animator&>(o).parameters())
      out[p.name] = valueToJson(parameterValue(p));
  };
  return f;
}

}  // namespace

void registerAnimatorTypes(TypeRegistry& registry) {
  registry.component<Animator>()
      .summary("Plays an authored state graph driven by float, int, bool and trigger parameters.")
      .field("speed", &Animator::speed)
      .rawField(controllerField())
      .property<std::string>("state", [](const Animator& a) { return a.stateName(); })
      .property<float>("normalizedTime",
                       [](const Animator& a) { return a.currentStateInfo().normalizedTime; })
      .rawField(parametersField())
      .op("setFloat", &Animator::setFloat, {"name", "value"})
      .op("getFloat", &Animator::getFloat, {"name"})
      .op("setInteger", &Animator::setInteger, {"name", "value"})
      .op("getInteger", &Animator::getInteger, {"name"})
      .op("setBool", &Animator::setBool, {"name", "value"})
      .op("getBool", &Animator::getBool, {"name"})
      .op("setTrigger", &Animator::setTrigger, {"name"})
      .op("resetTrigger", &Animator::resetTrigger, {"name"})
      .op("play", &Animator::play, {"stateName"});
}

}  // namespace adv
