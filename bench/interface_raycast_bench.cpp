// Cost of an interface ray cast per element: N image elements on one canvas (a grid of
// 40 x 25 pixel cells, every element catching ray casts), cast against at a point over one
// of them; and a whole frame with the mouse resting over the grid, which ray casts once. Also
// the heap allocations per ray cast and per frame once nothing changes, also with a text field
// selected (the selected control gets an update-selected event every frame).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/measure.h"
#include "platform/controls/input_field.h"
#include "platform/events/event_system.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace adv {
namespace {

constexpr double kFrameTime = 1.0 / 60;

struct ElementGrid {
  explicit ElementGrid(int elements) {
    scene.screen().width = 1600;
    scene.screen().height = 900;
    SceneObject* canvasObject = scene.createObject("Canvas");
    canvasObject->addComponent<Canvas>();
    for (int i = 0; i < elements; ++i) {
      SceneObject* o = scene.createObject("Item", canvasObject);
      auto* rt = o->addComponent<RectTransform>();
      rt->setAnchorMin({0, 0});
      rt->setAnchorMax({0, 0});
      rt->setPivot({0, 0});
      rt->setSizeDelta({38, 23});
      rt->setAnchoredPosition({static_cast<float>(i % 40) * 40, static_cast<float>(i / 40) * 25});
      o->addComponent<Image>();
    }
    system = &EventSystem::of(scene);
    scene.input().setMousePosition(kPoint);
    for (int f = 0; f < 3; ++f) frame();
  }
  void frame() {
    scene.runFrame(next, static_cast<double>(next) * kFrameTime, kFrameTime);
    ++next;
  }
  static constexpr Vector2 kPoint{405, 260};
  Scene scene;
  EventSystem* system = nullptr;
  int64_t next = 0;
};

void InterfaceRaycast(benchmark::State& state) {
  const auto elements = static_cast<int>(state.range(0));
  ElementGrid g(elements);
  measure(state, elements, "allocs/raycast", [&] {
    RaycastResult hit = g.system->raycast(ElementGrid::kPoint);
    benchmark::DoNotOptimize(hit);
  });
}

void InterfaceFrameMouseResting(benchmark::State& state) {
  const auto elements = static_cast<int>(state.range(0));
  ElementGrid g(elements);
  measure(state, elements, "allocs/frame", [&] { g.frame(); });
}

void InterfaceFrameFieldSelected(benchmark::State& state) {
  const auto elements = static_cast<int>(state.range(0));
  ElementGrid g(elements);
  SceneObject* field = g.scene.createObject("Field", g.scene.findByPath("/Canvas"));
  field->addComponent<RectTransform>();
  field->addComponent<InputField>();
  g.system->setSelected(field);
  for (int f = 0; f < 3; ++f) g.frame();
  measure(state, elements, "allocs/frame", [&] { g.frame(); });
}

BENCHMARK(InterfaceRaycast)->Arg(100)->Arg(1000);
BENCHMARK(InterfaceFrameMouseResting)->Arg(1000);
BENCHMARK(InterfaceFrameFieldSelected)->Arg(1000);

}  // namespace
}  // namespace adv
