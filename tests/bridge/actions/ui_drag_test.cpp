#include <gtest/gtest.h>

#include <vector>

#include "tests/bridge/bridge_test_kit.h"

namespace adv {
namespace {

using testkit::LoadedScene;

// Two tagged pieces on an overlay canvas, "Top" drawn over "Under" where they overlap
// (x 150..250), and a state machine running UiDrag on them.
std::string dragScene(const std::string& params, bool paused) {
  auto piece = [](const char* name, int x) {
    return std::string(R"({"name": ")") + name + R"(", "tag": "Piece",
      "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0.5, 0.5],
               "sizeDelta": [200, 200], "anchoredPosition": [)" +
           std::to_string(x) + R"(, 200]}, "components": [{"type": "Image"}]})";
  };
  return R"({"screen": {"width": 1600, "height": 900}, "objects": [
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [)" +
         piece("Under", 100) + ", " + piece("Top", 300) + R"(]},
    {"name": "Rules", "components": [{"type": "Fsm", "name": "Drag", "start": "Drag",
      "variables": {"paused": {"bool": )" + std::string(paused ? "true" : "false") + R"(}},
      "states": {"Drag": {"actions": [{"type": "UiDrag", "tag": "Piece", )" +
         params + R"(, "pause": {"var": "paused"}}]}}}]}]})";
}

// Where each physics step found the piece, moving it aside (still under the mouse) after
// each look: a step of the action in between puts it back at the mouse.
class StepProbe : public Component {
  ADV_COMPONENT(StepProbe, "StepProbe")
 public:
  SceneObject* piece = nullptr;
  std::vector<float> seen;
  void onPhysicsStep() override {
    seen.push_back(piece->transform().position().x);
    piece->transform().setPosition({330, 200, 0});
  }
};

struct DragRun : LoadedScene {
  explicit DragRun(const std::string& params, bool paused = false)
      : LoadedScene(dragScene(params, paused)) {}
  // A frame `seconds` long with the button held at `at`.
  void hold(Vector2 at, double seconds) {
    clock += seconds;
    scene->beginFrame(frame++, clock, seconds);
    scene->input().setMousePosition(at);
    scene->input().pressMouse(0);
    scene->runFrameBody();
  }
  double clock = 0;
};

// On physics steps the action steps once per step: a short frame may hold none, a long one
// several.
TEST(UiDrag, FixedModeStepsOncePerPhysicsStep) {
  DragRun run(R"("updateTypeSelect": "Fixed")");
  SceneObject& top = run.object("/Canvas/Top");
  auto* probe = run.object("/Rules").addComponent<StepProbe>();
  probe->piece = &top;
  // Scaled time counts from the second frame: 0, then 0.02 (one step).
  run.hold({320, 210}, 0.02);
  run.hold({320, 210}, 0.02);
  EXPECT_EQ(probe->seen, (std::vector<float>{320}));
  top.transform().setPosition({300, 200, 0});

  run.hold({320, 210}, 0.005);  // 0.025: no physics step in this frame
  EXPECT_EQ(probe->seen.size(), 1u);
  EXPECT_EQ(top.transform().position().x, 300);

  run.hold({320, 210}, 0.055);  // 0.08: three steps
  EXPECT_EQ(probe->seen, (std::vector<float>{320, 320, 320, 320}));
}

TEST(UiDrag, MovesOnlyTheTopmostTaggedElementUnlessPaused) {
  struct Case {
    const char* params;
    bool paused;
    Vector2 topAfter;  // where Top is after two frames held at (240, 210)
  };
  const Case cases[] = {
      {R"("updateTypeSelect": "Update")", false, {240, 210}},
      {R"("updateTypeSelect": "Late")", false, {240, 210}},
      {R"("updateTypeSelect": "Update")", true, {300, 200}},
  };
  for (const Case& c : cases) {
    DragRun run(c.params, c.paused);
    run.step();
    run.hold({240, 210}, 1.0 / 60);
    run.hold({240, 210}, 1.0 / 60);
    EXPECT_EQ(run.object("/Canvas/Top").transform().position().x, c.topAfter.x) << c.params;
    EXPECT_EQ(run.object("/Canvas/Top").transform().position().y, c.topAfter.y) << c.params;
    EXPECT_EQ(run.object("/Canvas/Under").transform().position().x, 100) << c.params;
  }
}

}  // namespace
}  // namespace adv
