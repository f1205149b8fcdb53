// Cost of rebuilding the layout of a scroll list of N rows, each a label with its own text,
// in a vertical group sized by a content size fitter (per element), and the heap
// allocations of a frame once nothing changes (the goal is none).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/alloc_counter.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout/content_size_fitter.h"
#include "platform/ui/layout/layout_rebuilder.h"
#include "platform/ui/layout/linear_layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/controls/scroll_rect.h"
#include "platform/ui/text.h"

namespace adv {
namespace {

struct ScrollList {
  explicit ScrollList(int rows) {
    SceneObject* canvas = scene.createObject("Canvas");
    canvas->addComponent<Canvas>();
    SceneObject* view = scene.createObject("View", canvas);
    view->addComponent<RectTransform>()->setSizeDelta({300, 400});
    SceneObject* c = scene.createObject("Content", view);
    content = c->addComponent<RectTransform>();
    content->setAnchorMin({0, 1});
    content->setAnchorMax({1, 1});
    content->setPivot({0.5f, 1});
    content->setSizeDelta({0, 0});
    auto* group = c->addComponent<VerticalLayoutGroup>();
    group->spacing = 4;
    group->childForceExpandHeight = false;
    c->addComponent<ContentSizeFitter>()->setVerticalFit(FitMode::PreferredSize);
    auto* scroll = view->addComponent<ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    for (int i = 0; i < rows; ++i) {
      SceneObject* row = scene.createObject("Row", c);
      row->addComponent<RectTransform>();
      row->addComponent<Text>()->setText(u"Item " + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)) +
                                         u" with a description that wraps at the list's width");
    }
  }
  void frame() {
    scene.beginFrame(frame_, static_cast<double>(frame_) / 60, 1.0 / 60);
    ++frame_;
    scene.runFrameBody();
  }
  Scene scene;
  RectTransform* content;
  int64_t frame_ = 0;
};

void perElement(benchmark::State& state, int elements) {
  state.counters["time/element"] = benchmark::Counter(
      elements, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_LayoutRebuildScrollList(benchmark::State& state) {
  const auto rows = static_cast<int>(state.range(0));
  ScrollList list(rows);
  list.frame();
  for (auto _ : state) {
    LayoutRebuilder::forceRebuildLayoutImmediate(*list.content);
    benchmark::DoNotOptimize(list.content->sizeDelta());
  }
  perElement(state, rows);
}
BENCHMARK(BM_LayoutRebuildScrollList)->Arg(1000)->Unit(benchmark::kMillisecond);

// Frames of the list once laid out and at rest: nothing is marked, nothing rebuilt.
void BM_LayoutSteadyFrame(benchmark::State& state) {
  const auto rows = static_cast<int>(state.range(0));
  ScrollList list(rows);
  for (int i = 0; i < 5; ++i) list.frame();
  uint64_t allocations = 0;
  for (auto _ : state) {
    uint64_t before = allocationCount();
    list.frame();
    allocations += allocationCount() - before;
  }
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  perElement(state, rows);
}
BENCHMARK(BM_LayoutSteadyFrame)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace adv
