#pragma once
// A scene loaded from JSON text with every registered type, run frame by frame at 60 frames a
// second, for the depth-sorting and probe tests.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "apps/gameplay_types.h"
#include "platform/content/scene_loader.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"

namespace adv::testing {

inline const TypeRegistry& allTypes() {
  static const TypeRegistry registry = [] {
    TypeRegistry r;
    registerAllTypes(r);
    return r;
  }();
  return registry;
}

struct WorldScene {
  static constexpr double kFrame = 1.0 / 60;

  explicit WorldScene(std::string_view json) {
    auto loaded = loadSceneText(json, "world.json", allTypes());
    if (!loaded) {
      ADD_FAILURE() << loaded.error();
      scene = std::make_unique<Scene>();
      return;
    }
    scene = std::move(*loaded);
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i, ++frame) scene->runFrame(frame, frame * kFrame, kFrame);
  }
  // One frame whose input `feed` sets after the frame's input flags were cleared.
  template <class F>
  void stepWith(F feed) {
    scene->beginFrame(frame, frame * kFrame, kFrame);
    feed(scene->input());
    scene->runFrameBody();
    ++frame;
  }
  // One frame with the pointer at `pixel`.
  void pointAt(Vector2 pixel) {
    stepWith([&](Input& input) { input.setMousePosition(pixel); });
  }

  SceneObject& object(std::string_view path) const {
    SceneObject* o = scene->findByPath(path);
    EXPECT_NE(o, nullptr) << "no object " << path;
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
  int64_t frame = 0;
};

}  // namespace adv::testing
