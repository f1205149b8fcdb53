// The proxies on interface elements under an overlay canvas: UiMouseOverFsmProxy's enter,
// press and leave (and nothing for a release), touches with their finger ids, and the debug
// lines every proxy writes only when asked.
#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "tests/bridge/bridge_test_kit.h"

namespace adv {
namespace {

using testkit::LoadedScene;
using testkit::listener;
using Lines = std::vector<std::string>;

// Two elements on a 1600 x 900 overlay canvas: Button (100..300, 100..300) with the hover
// proxy and Tile (500..700, 100..300) with the three click proxies.
std::string panelScene(bool debug) {
  const std::string d = debug ? "true" : "false";
  auto element = [](const char* name, int x, const std::string& components) {
    return std::string(R"({"name": ")") + name +
           R"(", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                         "sizeDelta": [200, 200], "anchoredPosition": [)" +
           std::to_string(x) + R"(, 100]}, "components": [{"type": "Image"}, )" + components + "]}";
  };
  return R"({"screen": {"width": 1600, "height": 900}, "objects": [
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [)" +
         element("Button", 100,
                 R"({"type": "UiMouseOverFsmProxy", "debug": )" + d + "}, " +
                     listener("Button", {"Point Enter", "Point Exit", "Point Down"})) +
         ", " +
         element("Tile", 500,
                 R"({"type": "ClickFsmProxy", "debug": )" + d +
                     R"(}, {"type": "DBClickFsmProxy", "debug": )" + d +
                     R"(}, {"type": "ClickViewAgent", "debug": )" + d + "}, " +
                     listener("Tile", {"Click", "Double Click"})) +
         "]}]}";
}

// Hover, press, release and leave the button, then click the tile twice quickly; the lines
// each step writes.
std::vector<Lines> play(LoadedScene& s) {
  std::vector<Lines> steps;
  auto step = [&](auto&& run) {
    ScopedLogCapture log;
    run();
    steps.push_back(log->texts());
  };
  step([&] { s.mouseTo({200, 200}); });
  step([&] { s.mouseDown({200, 200}); });
  step([&] { s.mouseUp({200, 200}); });
  step([&] { s.mouseTo({400, 200}); });
  step([&] { s.click({600, 200}); });
  step([&] { s.click({600, 200}); });
  return steps;
}

TEST(MouseOverAndDebug, DebugLinesOnlyWhenAsked) {
  for (bool debug : {true, false}) {
    SCOPED_TRACE(debug);
    LoadedScene s(panelScene(debug));
    ASSERT_TRUE(s) << s.error;
    auto lines = [&](Lines proxy, Lines fsm) {
      if (!debug) return fsm;
      proxy.insert(proxy.end(), fsm.begin(), fsm.end());
      return proxy;
    };
    // On the tile each proxy's line comes right before the events it sends; the debug-off
    // run shows only the state machines' lines.
    const Lines firstClick = debug ? Lines{"on click -1 on Tile", "Tile got Click",
                                           "on double click -1 on Tile", "Tile got Double Click"}
                                   : Lines{"Tile got Click", "Tile got Double Click"};
    const Lines secondClick =
        debug ? Lines{"on click -1 on Tile",        "Tile got Click",
                      "on double click -1 on Tile", "Tile got Double Click",
                      "on double click -1 on Tile", "Tile got Double Click"}
              : Lines{"Tile got Click", "Tile got Double Click", "Tile got Double Click"};
    EXPECT_EQ(play(s), (std::vector<Lines>{
                           lines({"on mouse in-1 on Button"}, {"Button got Point Enter"}),
                           lines({"on mouse down-1 on Button"}, {"Button got Point Down"}),
                           {},
                           lines({"on mouse out-1 on Button"}, {"Button got Point Exit"}),
                           firstClick,
                           secondClick,
                       }));
  }
}

TEST(MouseOverAndDebug, ATouchEntersAndPressesWithItsFingerId) {
  LoadedScene s(panelScene(true));
  ASSERT_TRUE(s) << s.error;
  ScopedLogCapture log;
  s.stepWith([](Input& in) { in.setTouch({3, {200, 200}, {}, TouchPhase::Began}); });
  s.stepWith([](Input& in) { in.setTouch({3, {200, 200}, {}, TouchPhase::Ended}); });
  EXPECT_EQ(log->texts(),
            (Lines{"on mouse in3 on Button", "Button got Point Enter", "on mouse down3 on Button",
                   "Button got Point Down", "on mouse out3 on Button", "Button got Point Exit"}));
}

}  // namespace
}  // namespace adv
