// State-machine costs at scale: one event broadcast to 10k state machines, and one frame of
// 10k state machines that each run an every-frame action. Items processed are state
// machines, so the reported time per item is the cost per state machine. The broadcast runs
// with coverage off (0) and on (1): the cost of counting each entry and transition.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

#include "platform/fsm/actions/variable_actions.h"
#include "platform/fsm/fsm.h"
#include "platform/fsm/fsm_coverage.h"
#include "platform/fsm/fsm_events.h"
#include "platform/scene/scene.h"

namespace adv {
namespace {

constexpr int kMachines = 10000;

// Each machine toggles between "A" and "B" on "flip".
std::unique_ptr<Scene> flippers() {
  auto scene = std::make_unique<Scene>();
  for (int i = 0; i < kMachines; ++i) {
    Fsm* fsm = scene->createObject("M" + std::to_string(i))->addComponent<Fsm>();
    FsmState& a = fsm->addState("A");
    FsmState& b = fsm->addState("B");
    a.addTransition("flip", b);
    b.addTransition("flip", a);
  }
  scene->runFrame(0, 0, 1 / 60.0);
  return scene;
}

void BM_BroadcastTo10kStateMachines(benchmark::State& state) {
  FsmCoverage coverage;
  std::optional<FsmCoverageScope> counting;
  if (state.range(0) == 1) counting.emplace(coverage);
  auto scene = flippers();
  int64_t frame = 1;
  for (auto _ : state) {
    // A new frame now and then keeps the per-frame transition cap out of the way.
    state.PauseTiming();
    scene->beginFrame(frame, frame / 60.0, 1 / 60.0);
    ++frame;
    state.ResumeTiming();
    broadcastEvent(*scene, "flip");
  }
  state.SetItemsProcessed(state.iterations() * kMachines);
}
BENCHMARK(BM_BroadcastTo10kStateMachines)
    ->ArgName("coverage")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

// The same event to machines that have no transition for it.
void BM_IgnoredBroadcastTo10kStateMachines(benchmark::State& state) {
  auto scene = flippers();
  for (auto _ : state) broadcastEvent(*scene, "nothing");
  state.SetItemsProcessed(state.iterations() * kMachines);
}
BENCHMARK(BM_IgnoredBroadcastTo10kStateMachines)->Unit(benchmark::kMicrosecond);

void BM_EveryFrameActionIn10kStateMachines(benchmark::State& state) {
  Scene scene;
  for (int i = 0; i < kMachines; ++i) {
    Fsm* fsm = scene.createObject("M" + std::to_string(i))->addComponent<Fsm>();
    FsmVariable* level = fsm->variables().declare("level", Value(0.0f)).value();
    auto& add = fsm->addState("Run").addAction<actions::FloatAdd>();
    (void)add.variable.bind(*level);
    add.add = 0.5f;
    add.perSecond = true;
    add.everyFrame = true;
  }
  int64_t frame = 0;
  scene.runFrame(frame, 0, 1 / 60.0);
  for (auto _ : state) {
    ++frame;
    scene.runFrame(frame, frame / 60.0, 1 / 60.0);
  }
  state.SetItemsProcessed(state.iterations() * kMachines);
}
BENCHMARK(BM_EveryFrameActionIn10kStateMachines)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace adv
