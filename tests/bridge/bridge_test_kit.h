#pragma once
// Scenes for the bridge components: the engine's types and the bridge's, and state machines
// that log every event they take. Scenes load and run through testkit::LoadedScene.
#include <initializer_list>
#include <string>

#include "bridge/register_bridge_types.h"
#include "platform/reflect/type_registry.h"
#include "platform/register_types.h"
#include "tests/support/loaded_scene.h"

namespace adv::testkit {

inline const TypeRegistry& bridgeTypes() {
  static const TypeRegistry registry = [] {
    TypeRegistry r;
    registerPlatformTypes(r);
    registerBridgeTypes(r);
    return r;
  }();
  return registry;
}

// A state machine named `name` that logs "<label> got <event>" each time one of `events`
// reaches it (a global transition into a state whose one action logs).
inline std::string listener(const std::string& label, std::initializer_list<std::string> events,
                            const std::string& name = "State") {
  std::string transitions, states;
  for (const std::string& e : events) {
    transitions += (transitions.empty() ? "" : ", ") + ("\"" + e + "\": \"Got " + e + "\"");
    states += ", \"Got " + e + "\": {\"actions\": [{\"type\": \"Log\", \"text\": \"" + label +
              " got " + e + "\"}]}";
  }
  return R"({"type": "Fsm", "name": ")" + name + R"(", "start": "Idle", "globalTransitions": {)" +
         transitions + R"(}, "states": {"Idle": {})" + states + "}}";
}

}  // namespace adv::testkit
