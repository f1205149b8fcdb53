/*
 * Checks that toggles, a thickness slider, a clear button and camera binders on a canvas drive a
 * DrawingManager on a separate board object. Each test builds a fresh GlueScene, which loads the
 * same scene text and runs one frame, then clicks at screen positions or calls a component's
 * method directly. Results are read back from the manager: its current tool, thickness, undo
 * count, pixels and camera. Where toggles are involved, captured "ok" log lines count how often a
 * ToggleTool acted.
 */
#include <gtest/gtest.h>

#include "minigames/clean_painter.h"
#include "minigames/thickness_slider.h"
#include "minigames/toggle_tool.h"
#include "platform/camera/camera.h"
#include "platform/drawing/drawing_manager.h"
#include "platform/log/log.h"
#include "platform/scene/transform.h"
#include "platform/ui/canvas.h"
#include "tests/support/loaded_scene.h"

namespace adv {
namespace {

// Toggles along the bottom of the screen, each 50 x 50 at x = 200, 300, ...
std::string toggle(const char* name, int x, const char* parts, bool grouped = true) {
  // `parts` is either empty or starts with a comma, as it is appended straight after the
  // ToggleTool. The callback and group paths are absolute, so the object must be a direct child of
  // Canvas with a name of its own. A click at (x + 25, 25) hits the middle of the element.
  return std::string(R"({"name": ")") + name + R"(",
     "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
              "sizeDelta": [50, 50], "anchoredPosition": [)" + std::to_string(x) + R"(, 0]},
     "components": [{"type": "Image"},
       {"type": "Toggle", "isOn": false)" + (grouped ? R"(, "group": "/Canvas#ToggleGroup")" : "") +
         R"(, "onValueChanged": [{"target": "/Canvas/)" + name + R"(#ToggleTool", "method": "click"}]},
       {"type": "ToggleTool", "eventer": "/Events#DrawingEvents"})" + parts + "]}";
}

// Brush and Pencil share the canvas's group, so turning one on turns the other off; RedPencil and
// Plain stand outside it and leave the others alone. An orthographic size of 4.5 is half the view
// height, so 900 screen pixels cover 9 world units, 100 pixels each.
const std::string kGlueScene = R"({"screen": {"width": 1600, "height": 900}, "objects": [
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
   "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 4.5}]},
  {"name": "Events", "components": [{"type": "DrawingEvents"}]},
  {"name": "Red", "components": [{"type": "ToolContent", "color": [1, 0, 0, 1]}]},
  {"name": "Cursor"},
  {"name": "Board", "components": [{"type": "SpriteRenderer"},
    {"type": "DrawingManager", "width": 100, "height": 100}, {"type": "SetMainCameraToPainter"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "ToggleGroup", "allowSwitchOff": true},
     {"type": "SetMainCameraToCanvas"}],
   "children": [)" +
    toggle("Brush", 200, R"(, {"type": "DrawingTool", "kind": "Brush"})") + "," +
    toggle("Pencil", 300, R"(, {"type": "DrawingTool", "kind": "Pencil"})") + "," +
    toggle("RedPencil", 400,
           R"(, {"type": "ToolContent", "color": [1, 0, 0, 1]}, {"type": "DrawingTool", "kind": "Pencil"})",
           false) + "," +
    toggle("Plain", 500, "", false) + R"(,
    {"name": "Size", "components": [{"type": "ThicknessSetting"},
       {"type": "ThicknessSlider", "eventer": "/Events#DrawingEvents", "cursor": "/Cursor"}]},
    {"name": "Clear", "components": [{"type": "CleanPainter"}]},
    {"name": "Untoggled", "components": [{"type": "DrawingTool"},
       {"type": "ToggleTool", "eventer": "/Events#DrawingEvents"}]}]}]})";

struct GlueScene : testkit::LoadedScene {
  GlueScene() : LoadedScene(kGlueScene) { step(); }
  DrawingManager& manager() const { return component<DrawingManager>("/Board"); }
  DrawingTool* tool(const char* path) const { return &component<DrawingTool>(path); }
  // Counts exact "ok" lines. One means that a ToggleTool was called with its toggle on, not that a
  // tool was chosen: Plain logs it with nothing to select, while calling selectTool on the manager
  // does not.
  int oks(const CaptureSink& log) const {
    int n = 0;
    for (const auto& e : log.entries) n += e.text == "ok";
    return n;
  }
};

TEST(DrawingGlue, ToggleInAGroupSelectsOnlyWhenTurningOn) {
  GlueScene s;
  ScopedLogCapture log;
  s.click({225, 25});
  EXPECT_EQ(s.oks(*log), 1);
  EXPECT_EQ(s.manager().currentTool(), s.tool("/Canvas/Brush"));
  // This one click changes two toggles and so calls two ToggleTools, yet the count goes only from
  // 1 to 2.
  s.click({325, 25});  // the brush turns off (nothing), the pencil on
  EXPECT_FALSE(s.component<Toggle>("/Canvas/Brush").isOn());
  EXPECT_EQ(s.oks(*log), 2);
  EXPECT_EQ(s.manager().currentTool(), s.tool("/Canvas/Pencil"));
}

TEST(DrawingGlue, ToggleWithToolAndContentSelectsTheToolFirstAndAgainWhenCalledAgain) {
  GlueScene s;
  // A tool has to be current beforehand for the order to show: if the red content were selected
  // before the pencil, it would land on the brush, whose content is checked to be null below.
  s.click({225, 25});  // the brush
  s.click({425, 25});  // a pencil carrying its own red
  auto* redPencil = s.tool("/Canvas/RedPencil");
  EXPECT_EQ(s.manager().currentTool(), redPencil);
  EXPECT_EQ(redPencil->content.get(), &s.component<ToolContent>("/Canvas/RedPencil"));
  EXPECT_EQ(s.tool("/Canvas/Brush")->content.get(), nullptr);

  ScopedLogCapture log;
  // Changes the tool behind the toggles' backs, so RedPencil's toggle stays on while another tool
  // is current.
  s.manager().selectTool(s.tool("/Canvas/Pencil"));
  s.component<ToggleTool>("/Canvas/RedPencil").click(false);  // still on: selects again
  EXPECT_EQ(s.oks(*log), 1);
  EXPECT_EQ(s.manager().currentTool(), redPencil);
}

TEST(DrawingGlue, ToggleOffOrWithoutAToggleSelectsNothing) {
  GlueScene s;
  ScopedLogCapture log;
  // The argument is true here and false in the test above, and neither matters: the toggle's own
  // state decides.
  s.component<ToggleTool>("/Canvas/Brush").click(true);  // the toggle is off
  s.component<ToggleTool>("/Canvas/Untoggled").click(true);
  s.click({525, 25});  // on, but nothing to select
  EXPECT_EQ(s.oks(*log), 1);
  EXPECT_EQ(s.manager().currentTool(), nullptr);
  // The single entry is the "ok" from Plain, so the two calls that selected nothing wrote no
  // warning either.
  EXPECT_TRUE(log->entries.size() == 1);
}

TEST(DrawingGlue, ThicknessSliderPreviewsAtOnceAndSelectsOnSubmit) {
  GlueScene s;
  auto& slider = s.component<ThicknessSlider>("/Canvas/Size");
  slider.onValueChange(1);
  slider.onValueChange(3);
  EXPECT_EQ(s.object("/Cursor").transform().localScale(), (Vector3{3, 3, 3}));
  EXPECT_EQ(s.component<ThicknessSetting>("/Canvas/Size").value, 3);
  // Dragging reaches only the cursor's scale and the setting's value; the manager keeps its
  // default until the submit call.
  EXPECT_EQ(s.manager().thickness(), DrawingManager::kDefaultThickness);
  slider.sunbmit();
  EXPECT_EQ(s.manager().thickness(), 3);
}

TEST(DrawingGlue, CleanPainterClearsTheScenesDrawing) {
  GlueScene s;
  s.manager().selectTool(s.tool("/Canvas/Brush"));
  const std::vector<uint32_t> blank(100 * 100, 0xFFFFFFFF);
  // A press and release make one stroke, hence one undo step. Without it the canvas would be blank
  // and the history empty before the click, and the checks below would prove nothing.
  s.manager().press({50, 50});
  s.manager().release();
  ASSERT_EQ(s.manager().undoCount(), 1);
  s.component<CleanPainter>("/Canvas/Clear").click();
  // Clearing also empties the history rather than adding a step that could be undone.
  EXPECT_EQ(s.manager().undoCount(), 0);
  auto pixels = s.manager().canvas()->pixels();
  EXPECT_EQ(std::vector<uint32_t>(pixels.begin(), pixels.end()), blank);
}

TEST(DrawingGlue, CameraBindersGiveTheMainCameraThatPlacesTheSpritesPoints) {
  GlueScene s;
  auto& camera = s.component<Camera>("/Main Camera");
  EXPECT_EQ(s.manager().drawingCamera.get(), &camera);
  EXPECT_EQ(s.component<Canvas>("/Canvas").worldCamera.get(), &camera);
  // 100 screen pixels to a world unit, 100 drawing pixels to a unit, centred on the screen.
  auto at = s.manager().drawingPosition({820, 440});
  ASSERT_TRUE(at);
  // The point is 20 pixels right of and 10 below the screen centre (800, 450), which is 0.2 and
  // -0.1 world units, or 20 and -10 drawing pixels from the drawing's centre (50, 50): (70, 40).
  EXPECT_NEAR(at->x, 70, 1e-3);
  EXPECT_NEAR(at->y, 40, 1e-3);
}

}  // namespace
}  // namespace adv
