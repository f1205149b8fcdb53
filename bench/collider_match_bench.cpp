// Frames of a canvas whose N elements each keep a 2-D box collider the size of their
// rectangle: at rest (no element is re-measured; the goal is the cost of the canvas and its
// colliders alone, with no heap allocations), and with the parent panel resized every frame
// (every element hears of its new size and re-measures once).
#include <benchmark/benchmark.h>

#include "bench/measure.h"
#include "platform/physics2d/collider2d.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "world/box_collider2d_match_rect_transform.h"

namespace adv {
namespace {

struct ColliderPanel {
  ColliderPanel(int elements, int kind) {
    SceneObject* canvas = scene.createObject("Canvas");
    canvas->addComponent<Canvas>();
    SceneObject* p = scene.createObject("Panel", canvas);
    panel = p->addComponent<RectTransform>();
    panel->setSizeDelta({800, 600});
    for (int i = 0; i < elements; ++i) {
      SceneObject* card = scene.createObject("Card", p);
      auto* rt = card->addComponent<RectTransform>();
      // Cells of a 40 x 25 grid: colliders that do not overlap, as on a real screen.
      float x = static_cast<float>(i % 40) / 40, y = static_cast<float>(i / 40 % 25) / 25;
      rt->setAnchorMin({x, y});
      rt->setAnchorMax({x + 0.02f, y + 0.03f});
      rt->setSizeDelta({0, 0});
      if (kind > 0) card->addComponent<BoxCollider2D>();
      if (kind > 1) card->addComponent<BoxCollider2dMatchRectTransform>();
    }
  }
  void frame() {
    scene.beginFrame(frame_, static_cast<double>(frame_) / 60, 1.0 / 60);
    ++frame_;
    scene.runFrameBody();
  }
  Scene scene;
  RectTransform* panel;
  int64_t frame_ = 0;
};

// range(1): 0 plain elements (the canvas's own placement), 1 with colliders (and the 2-D
// physics they cost), 2 with colliders that match the rectangles.
void BM_ColliderMatchSteadyFrame(benchmark::State& state) {
  const auto elements = static_cast<int>(state.range(0));
  ColliderPanel panel(elements, static_cast<int>(state.range(1)));
  for (int i = 0; i < 5; ++i) panel.frame();
  measure(state, elements, "allocs/frame", [&] { panel.frame(); });
}
BENCHMARK(BM_ColliderMatchSteadyFrame)->Args({1000, 0})->Args({1000, 1})->Args({1000, 2})->Unit(benchmark::kMicrosecond);

void BM_ColliderMatchPanelResizedEveryFrame(benchmark::State& state) {
  const auto elements = static_cast<int>(state.range(0));
  ColliderPanel panel(elements, 2);
  for (int i = 0; i < 5; ++i) panel.frame();
  bool wide = false;
  measure(state, elements, "allocs/frame", [&] {
    panel.panel->setSizeDelta({(wide = !wide) ? 900.0f : 800.0f, 600});
    panel.frame();
  });
}
BENCHMARK(BM_ColliderMatchPanelResizedEveryFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace adv
