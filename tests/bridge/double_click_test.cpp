// DoubleClickFsmProxy's double-click rule, clicked through the real pointer system at given real
// times: the inclusive 1.5 s window, late and extra clicks, a click stamped 0, a pending time
// set by content, and a pending click kept over disabling.
#include <gtest/gtest.h>

#include <cmath>

#include "bridge/double_click_fsm_proxy.h"
#include "platform/log/log.h"
#include "tests/bridge/bridge_test_kit.h"

namespace adv {
namespace {

using testkit::LoadedScene;
using testkit::listener;
using Lines = std::vector<std::string>;

std::string doorWith(float lastCilckTime) {
  return R"({"objects": [
    {"name": "Camera", "tag": "MainCamera", "position": [0, 0, -10],
     "components": [{"type": "Camera"}]},
    {"name": "Door", "components": [{"type": "BoxCollider", "size": [2, 2, 2]},
      {"type": "DBClickFsmProxy", "debug": true, "lastCilckTime": )" +
         std::to_string(lastCilckTime) + "}, " + listener("Door", {"Double Click"}) + "]}]}";
}

TEST(DoubleClick, PairsClicksWithinTheWindow) {
  struct Case {
    std::vector<double> presses;  // real seconds, each a whole frame at 60 per second
    const char* fires;            // per press: 'D' double click, '.' nothing
    float pendingAfter;
    float storedPending = 0;
    bool toggleAfterFirst = false;  // disable and enable the proxy after the first press
  };
  const Case cases[] = {
      {{10.0, 11.5}, ".D", 0},             // the window is inclusive
      {{10.0, 11.6}, "..", 11.6f},         // too late: the second click waits for a pair
      {{10.0, 11.6, 12.0}, "..D", 0},      // ... and pairs with the next one
      {{10.0, 10.5, 11.0}, ".D.", 11.0f},  // the third quick click is pending afterwards
      {{0.0, 0.5, 1.0}, "..D", 0},         // the press at 0 is not remembered
      {{10.0, 11.0}, ".D", 0, 50.0f},      // a pending time ahead of the clicks pairs nothing
      {{10.0, 11.0}, ".D", 0, 0, true},    // the pending click outlives disabling
  };
  const Lines fired = {"on double click -1 on Door", "Door got Double Click"};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "presses from " << c.presses.front() << ", fires " << c.fires
                                    << ", stored " << c.storedPending);
    LoadedScene s(doorWith(c.storedPending));
    ASSERT_TRUE(s) << s.error;
    auto& proxy = s.component<DoubleClickFsmProxy>("/Door");
    for (size_t i = 0; i < c.presses.size(); ++i) {
      s.runUntil(std::lround(c.presses[i] * 60));
      ScopedLogCapture log;
      s.click({800, 450});
      EXPECT_EQ(log->texts(), c.fires[i] == 'D' ? fired : Lines{}) << "press " << i;
      if (i == 0 && c.toggleAfterFirst) {
        proxy.setEnabled(false);
        s.step();
        proxy.setEnabled(true);
      }
    }
    EXPECT_FLOAT_EQ(proxy.lastClickTime, c.pendingAfter);
  }
}

}  // namespace
}  // namespace adv
