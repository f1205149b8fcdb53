#pragma once
// Scenes for the bridge components, loaded through the real loader with the engine's types
// and the bridge's: state machines that log every event they take, and a driver that runs
// frames at 60 per second of real time and feeds the mouse.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "bridge/register_bridge_types.h"
#include "platform/content/scene_loader.h"
#include "platform/input/input.h"
#include "platform/reflect/type_registry.h"
#include "platform/register_types.h"
#include "platform/scene/scene.h"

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

// A loaded scene and its frame clock: frame n runs at n / 60 seconds of real time.
struct BridgeScene {
  explicit BridgeScene(const std::string& json, const TypeRegistry& types = bridgeTypes())
      : loaded(loadSceneText(json, "bridge.json", types)) {}

  Scene& scene() { return **loaded; }
  SceneObject& object(const std::string& path) { return *scene().findByPath(path); }
  template <class T>
  T& component(const std::string& path) {
    return *object(path).getComponent<T>();
  }

  // Runs the next frame; `feed` gives its input.
  void frame(const std::function<void(Input&)>& feed = {}) {
    scene().beginFrame(next, static_cast<double>(next) / 60, 1.0 / 60);
    ++next;
    if (feed) feed(scene().input());
    scene().runFrameBody();
  }
  // Runs frames until `frame` is the next one.
  void runUntil(int64_t frame) {
    while (next < frame) this->frame();
  }
  void mouseTo(Vector2 at) {
    frame([&](Input& in) { in.setMousePosition(at); });
  }
  void mouseDown(Vector2 at) {
    frame([&](Input& in) {
      in.setMousePosition(at);
      in.pressMouse(0);
    });
  }
  void mouseUp(Vector2 at) {
    frame([&](Input& in) {
      in.setMousePosition(at);
      in.releaseMouse(0);
    });
  }
  // Pressed in the next frame, released in the one after.
  void click(Vector2 at) {
    mouseDown(at);
    mouseUp(at);
  }

  Result<std::unique_ptr<Scene>> loaded;
  int64_t next = 0;
};

}  // namespace adv::testkit
