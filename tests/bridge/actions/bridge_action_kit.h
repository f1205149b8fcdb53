#pragma once
// Scenes for the bridge's actions: a registry with the engine's and the bridge's types, and
// readers of state-machine variables.
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "bridge/register_bridge_types.h"
#include "platform/scene_files/scene_loader.h"
#include "platform/fsm/fsm.h"
#include "platform/fsm/fsm_events.h"
#include "platform/fsm/fsm_scene.h"
#include "platform/reflect/type_registry.h"
#include "platform/register_types.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"

namespace adv::testkit {

inline TypeRegistry& bridgeActionTypes() {
  static TypeRegistry types = [] {
    TypeRegistry t;
    registerPlatformTypes(t);
    registerBridgeTypes(t);
    return t;
  }();
  return types;
}

inline std::unique_ptr<Scene> loadBridgeScene(const std::string& json) {
  auto loaded = loadSceneText(json, "test.json", bridgeActionTypes());
  EXPECT_TRUE(loaded) << loaded.error();
  return loaded ? std::move(loaded.value()) : nullptr;
}

inline void runFrame(Scene& scene, int frame) {
  scene.runFrame(frame, frame / 60.0, 1 / 60.0);
}

inline Fsm* fsmAt(Scene& scene, std::string_view path, std::string_view name = "FSM") {
  SceneObject* o = scene.findByPath(path);
  return o ? findFsm(*o, name) : nullptr;
}

// The value of an own variable, or of a global one when `fsm` is empty.
inline Value variableOf(Scene& scene, std::string_view path, std::string_view name,
                        std::string_view fsm = "FSM") {
  if (path.empty()) {
    FsmVariable* g = scene.service<FsmGlobals>().find(name);
    return g ? g->value() : Value(u"<missing>");
  }
  Fsm* f = fsmAt(scene, path, fsm);
  FsmVariable* v = f ? f->variables().find(name) : nullptr;
  return v ? v->value() : Value(u"<missing>");
}

inline Value ints(std::initializer_list<int> values) {
  ValueArray a;
  for (int v : values) a.items.emplace_back(v);
  return Value(std::move(a));
}

}  // namespace adv::testkit
