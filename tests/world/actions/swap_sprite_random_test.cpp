// SwapSpriteRandom: no repeats across visits, weights, restoring on exit, bad weights.
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "platform/scene_files/scene_loader.h"
#include "platform/core/random.h"
#include "platform/fsm/fsm.h"
#include "platform/fsm/fsm_events.h"
#include "platform/log/log.h"
#include "platform/sprites/sprite_renderer.h"
#include "world/actions/swap_sprite_random.h"
#include "tests/world/world_scene_kit.h"

namespace adv {
namespace {

// /Chest shows sprite "shut"; its state machine's "Swap" state (entered on "click", left on
// "back") holds SwapSpriteRandom with `params`.
struct ChestScene {
  explicit ChestScene(const std::string& params,
                      const std::string& sprites = R"("sprites": ["a", "b", "c"], )") {
    const std::string sprite = R"({"texture": "pictures/chest.png", "rect": {"x": 0, "y": 0, "width": 8, "height": 8}})";
    auto loaded = loadSceneText(
        R"({"sprites": {"shut": )" + sprite + R"(, "a": )" + sprite + R"(, "b": )" + sprite + R"(, "c": )" +
            sprite + R"(}, "objects": [{"name": "Chest", "components": [
          {"type": "SpriteRenderer", "sprite": "shut"},
          {"type": "Fsm", "start": "Idle", "states": {"Idle": {},
             "Swap": {"actions": [{"type": "SwapSpriteRandom", )" + sprites +
            params + R"(}]}}, "globalTransitions": {"click": "Swap", "back": "Idle"}}]}]})",
        ADVENTURE_SOURCE_DIR "/content/demo/chest.json", testkit::allTypes());  // finds chest.png
    EXPECT_TRUE(loaded) << loaded.error();
    if (!loaded) return;
    scene = std::move(loaded.value());
    scene->runFrame(0, 0, 0.1);
  }
  // Enters and leaves the state; the sprite's name while in it.
  std::string click() {
    Fsm& fsm = *findFsm(*scene->findByPath("/Chest"), "FSM");
    fsm.sendEvent("click");
    std::string shown = sprite();
    fsm.sendEvent("back");
    return shown;
  }
  std::string sprite() {
    const SpritePtr& s = scene->findByPath("/Chest")->getComponent<SpriteRenderer>()->sprite();
    return s ? s->name : "none";
  }
  std::unique_ptr<Scene> scene;
};

TEST(SwapSpriteRandom, NeverTheSameTwiceInARowAcrossVisits) {
  // A fixed seed makes each run draw the same sequence.
  engineRandom().seed(7);
  ChestScene s(R"("weights": [1, 1, 1])");
  ASSERT_TRUE(s.scene);
  std::string last = s.click();
  for (int i = 0; i < 50; ++i) {
    std::string now = s.click();
    EXPECT_NE(now, last);
    last = now;
  }
}

TEST(SwapSpriteRandom, WeightsDecideAndAnOnlyCandidateMayRepeat) {
  // Both rows leave "a" as the only candidate: the first allows repeats, the second does not and
  // shows that a negative weight counts like 0. Without another candidate the last sprite is taken
  // again.
  for (const char* params : {R"("weights": [1, 0, 0], "Repeat": true)", R"("weights": [1, 0, -2])"}) {
    SCOPED_TRACE(params);
    ChestScene s(params);
    ASSERT_TRUE(s.scene);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(s.click(), "a");
  }
}

TEST(SwapSpriteRandom, ResetOnExitRestoresTheSpriteFromBeforeThisVisit) {
  ChestScene s(R"("weights": [0, 1, 0], "resetOnExit": true)");
  ASSERT_TRUE(s.scene);
  // Cleared after the machine has started, so restoring to none shows that the sprite is noted on
  // entering the state.
  s.scene->findByPath("/Chest")->getComponent<SpriteRenderer>()->setSprite(nullptr);
  EXPECT_EQ(s.click(), "b");
  EXPECT_EQ(s.sprite(), "none");  // not "shut", shown when the state machine started
}

// Without sprites (the default: a list content can write, not of empty slots) or without a
// weight that can be drawn, nothing is swapped and a warning says why.
TEST(SwapSpriteRandom, NothingToDrawWarnsAndSwapsNothing) {
  const std::pair<const char*, const char*> cases[] = {
      {R"("sprites": ["a", "b", "c"], "weights": [0, -1, 0])", "every weight is 0, negative, NaN or infinite"},
      {R"("weights": [1, 1, 1])", "the sprites list is empty"},
  };
  for (auto [params, warning] : cases) {
    SCOPED_TRACE(params);
    ChestScene s(params, "");
    ASSERT_TRUE(s.scene);
    auto log = std::make_shared<CaptureSink>();
    engineLog().addSink(log);
    EXPECT_EQ(s.click(), "shut");
    engineLog().removeSink(log);
    ASSERT_EQ(log->entries.size(), 1u);
    EXPECT_NE(log->entries[0].text.find(warning), std::string::npos) << log->entries[0].text;
  }
}

// An infinite weight (a float variable that overflowed) counts as 0, as NaN does: the others
// are drawn, and the no-repeat draw ends.
TEST(SwapSpriteRandom, AnInfiniteWeightCountsAsZero) {
  const float inf = std::numeric_limits<float>::infinity();
  for (bool repeat : {false, true}) {
    SCOPED_TRACE(repeat);
    ChestScene s(repeat ? R"("weights": [1, 1, 0], "Repeat": true)" : R"("weights": [1, 1, 0])");
    ASSERT_TRUE(s.scene);
    FsmState* state = findFsm(*s.scene->findByPath("/Chest"), "FSM")->findState("Swap");
    auto& action = dynamic_cast<SwapSpriteRandom&>(*state->actions().front());
    action.weights[0] = FsmFloat(inf);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(s.click(), "b");
  }
}

}  // namespace
}  // namespace adv
