#pragma once
// The tests' scene scaffolding: a scene loaded from JSON text through the real loader, and
// its frame clock (frame n runs at n / 60 seconds of real time, each frame 1/60 s long), with
// a driver for frames, the mouse and lookups by path.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "apps/gameplay_types.h"
#include "platform/scene_files/scene_loader.h"
#include "platform/input/input.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"

namespace adv::testkit {

// Every type content can name.
inline const TypeRegistry& allTypes() {
  return contentTypes();
}

class LoadedScene {
 public:
  static constexpr double kFrameTime = 1.0 / 60;

  // A scene that does not load fails the test; an empty scene stands in for it, so that the
  // test can go on to its assertions.
  // `file` is the name the scene is read as: relative paths in it start from its folder.
  explicit LoadedScene(std::string_view json, const TypeRegistry& types = allTypes(),
                       const std::string& file = "scene.json") {
    auto loaded = loadSceneText(json, file, types);
    if (!loaded) {
      error = loaded.error();
      ADD_FAILURE() << error;
      scene = std::make_unique<Scene>();
      return;
    }
    scene = std::move(*loaded);
  }
  explicit operator bool() const { return error.empty(); }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i, ++frame)
      scene->runFrame(frame, static_cast<double>(frame) * kFrameTime, kFrameTime);
  }
  // One frame whose input `feed` sets after the frame's input flags were cleared.
  template <class F>
  void stepWith(F feed) {
    scene->beginFrame(frame, static_cast<double>(frame) * kFrameTime, kFrameTime);
    feed(scene->input());
    scene->runFrameBody();
    ++frame;
  }
  // Runs frames until `next` is the next one.
  void runUntil(int64_t next) {
    while (frame < next) step();
  }

  // One frame each, with the pointer at `at`.
  void mouseTo(Vector2 at) {
    stepWith([&](Input& in) { in.setMousePosition(at); });
  }
  void mouseDown(Vector2 at) {
    stepWith([&](Input& in) {
      in.setMousePosition(at);
      in.pressMouse(0);
    });
  }
  void mouseUp(Vector2 at) {
    stepWith([&](Input& in) {
      in.setMousePosition(at);
      in.releaseMouse(0);
    });
  }
  // Pressed in the next frame, released in the one after.
  void click(Vector2 at) {
    mouseDown(at);
    mouseUp(at);
  }

  SceneObject& object(std::string_view path) const {
    SceneObject* o = scene->findByPath(path);
    if (!o) throw std::runtime_error("no object " + std::string(path));
    return *o;
  }
  template <class T>
  T& component(std::string_view path) const {
    T* c = object(path).getComponent<T>();
    if (!c) throw std::runtime_error("no component on " + std::string(path));
    return *c;
  }

  std::unique_ptr<Scene> scene;
  int64_t frame = 0;  // the next frame to run
  std::string error;  // why the scene did not load
};

}  // namespace adv::testkit
