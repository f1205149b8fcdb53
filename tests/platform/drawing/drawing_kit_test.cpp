/*
 * Drives a 100 x 100 drawing through its manager and compares the resulting pixels word by word. A
 * tool has to be selected before anything can be drawn; a stroke is then a press, drags and a
 * release, and leaves one step in the undo history. Most tests call the manager directly, while
 * one sends mouse events through the element. The undo history is also tested alone on a bare
 * canvas, where its limits can be made small.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/scene_files/scene_loader.h"
#include "platform/drawing/undo_history.h"
#include "platform/log/log.h"
#include "tests/platform/drawing/drawing_scene.h"

namespace adv {
namespace {

using testkit::DrawingScene;
using testkit::kBlue;
using testkit::kRed;
using testkit::kWhite;

TEST(DrawingKit, FillStopsAtAClosedLineAndLeaksThroughAGap) {
  struct Case {
    const char* name;
    // The last side runs up from (20, 60). Ending at (20, 30) leaves about ten pixels open, far
    // more than a line of thickness 2 can bridge.
    Vector2 end;  // where the square's outline stops
    bool leaks;
  };
  for (const Case& c : {Case{"closed", {20, 20}, false}, Case{"gap", {20, 30}, true}}) {
    SCOPED_TRACE(c.name);
    DrawingScene s;
    s.manager().selectTool(s.tool("Pencil"));
    s.manager().setThickness(2);
    s.stroke({{20, 20}, {60, 20}, {60, 60}, {20, 60}, c.end});
    s.manager().selectTool(s.tool("Filler"));
    s.manager().press({40, 40});
    s.manager().release();
    EXPECT_EQ(s.word(40, 40), kBlue);
    EXPECT_EQ(s.word(60, 40), kRed);  // the line keeps its colour
    // A point outside the square, which turns blue only if the fill got out through the gap.
    EXPECT_EQ(s.word(90, 90), c.leaks ? kBlue : kWhite);
  }
}

TEST(DrawingKit, UndoRestoresThePixelsExactly) {
  DrawingScene s;
  const auto blank = s.pixels();
  // The pixels sent to the texture are compared apart from the canvas, because an undo that
  // restored the canvas without uploading it would still show the old picture.
  const auto shownBlank = s.manager().texture()->uploadedPixels();
  s.manager().selectTool(s.tool("Brush"));
  s.stroke({{10, 10}, {90, 80}, {30, 95}});
  const auto afterStroke = s.pixels();
  s.manager().selectTool(s.tool("Filler"));
  s.manager().press({5, 90});
  s.manager().release();
  // If the fill had changed nothing, the comparison after the first undo would prove nothing.
  ASSERT_NE(s.pixels(), afterStroke);

  s.manager().undo();
  EXPECT_EQ(s.pixels(), afterStroke);
  s.manager().undo();
  EXPECT_EQ(s.pixels(), blank);
  EXPECT_EQ(s.manager().texture()->uploadedPixels(), shownBlank);
  EXPECT_EQ(s.manager().undoCount(), 0);
}

TEST(DrawingKit, ClearPutsBackThePageAndEmptiesTheHistory) {
  DrawingScene s;
  const auto blank = s.pixels();
  s.manager().selectTool(s.tool("Brush"));
  s.stroke({{10, 10}, {90, 90}});
  s.stroke({{10, 90}, {90, 10}});
  ASSERT_EQ(s.manager().undoCount(), 2);
  s.manager().clear();
  EXPECT_EQ(s.manager().undoCount(), 0);
  EXPECT_EQ(s.pixels(), blank);
  s.stroke({{50, 10}, {50, 90}});
  s.manager().undo();
  s.manager().undo();  // nothing from before the clear is left to undo
  EXPECT_EQ(s.pixels(), blank);
}

TEST(DrawingKit, ThicknessAndColourReachNewStrokesOnly) {
  DrawingScene s;
  s.manager().selectTool(s.tool("Brush"));
  s.manager().setThickness(4);
  s.manager().press({10, 50});
  s.manager().dragTo({40, 50});
  // Changed in the middle of a stroke, which must go on with the thickness and colour it had when
  // pressed.
  s.manager().setThickness(20);
  s.manager().selectContent(s.content("Blue"));
  s.manager().dragTo({70, 50});
  s.manager().release();
  EXPECT_EQ(s.word(65, 50), kRed);
  // Seven pixels off the line: outside a stroke of thickness 4, which reaches 2 to each side, but
  // inside one of 20, which reaches 10. The next stroke is checked at the same distance and is
  // blue there.
  EXPECT_EQ(s.word(65, 57), kWhite);

  s.stroke({{10, 20}, {70, 20}});
  EXPECT_EQ(s.word(40, 20), kBlue);
  EXPECT_EQ(s.word(40, 27), kBlue);
}

TEST(DrawingKit, TheEraserPutsBackThePaperAndThePencilHasHardEdges) {
  DrawingScene s;
  s.manager().selectTool(s.tool("Pencil"));
  s.manager().setThickness(9);
  s.stroke({{10, 50}, {90, 50}});
  // The column crosses the whole width of the line, so a blended pixel on either edge would show
  // up as a third colour.
  for (int y = 40; y <= 60; ++y) {
    uint32_t w = s.word(50, y);
    EXPECT_TRUE(w == kRed || w == kWhite) << std::hex << w << " at row " << y;
  }
  s.manager().selectTool(s.tool("Eraser"));
  // Wider than the line of 9 and drawn from border to border, so nothing of the line remains and
  // the whole page can be compared.
  s.manager().setThickness(30);
  s.stroke({{0, 50}, {100, 50}});
  EXPECT_EQ(s.pixels(), std::vector<uint32_t>(100 * 100, kWhite));
}

TEST(DrawingKit, BadInputWarnsAndChangesNothing) {
  DrawingScene s;
  ScopedLogCapture log;
  const auto blank = s.pixels();
  struct Case {
    const char* name;
    std::function<void()> act;
    const char* warning;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The cases share one scene and their order matters: the first two need that no tool has been
  // selected yet, and the last one selects the Filler.
  std::vector<Case> cases = {
      {"no tool yet", [&] { s.stroke({{10, 10}, {90, 90}}); }, "no tool is selected"},
      {"content before a tool", [&] { s.manager().selectContent(s.content("Blue")); },
       "select a tool first"},
      {"NaN thickness", [&] { s.manager().setThickness(nan); }, "a thickness of NaN is refused"},
      {"negative thickness", [&] { s.manager().setThickness(-3); }, "a thickness of -3 is refused"},
      {"fill outside", [&] {
         s.manager().selectTool(s.tool("Filler"));
         s.manager().press({150, 40});
       }, "lies outside the drawing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied for each case, so that the count of one below belongs to this action alone.
    log->entries.clear();
    c.act();
    ASSERT_EQ(log->entries.size(), 1u);
    EXPECT_EQ(log->entries[0].level, LogLevel::Warning);
    EXPECT_NE(log->entries[0].text.find(c.warning), std::string::npos) << log->entries[0].text;
    EXPECT_EQ(s.pixels(), blank);
    EXPECT_EQ(s.manager().thickness(), DrawingManager::kDefaultThickness);
    EXPECT_EQ(s.manager().undoCount(), 0);
  }
}

TEST(DrawingKit, BadSettingsInASceneFileAreLoadErrors) {
  struct Case {
    const char* fields;
    const char* names;
  };
  // The fields are spliced into the scene's JSON, hence the leading comma. The error has to name
  // the offending field.
  for (const Case& c : {Case{R"(, "width": -5)", "width"}, Case{R"(, "height": 0)", "height"},
                        Case{R"(, "undoSteps": -1)", "undoSteps"},
                        Case{R"(, "fillTolerance": 2)", "fillTolerance"}}) {
    SCOPED_TRACE(c.fields);
    auto loaded = loadSceneText(testkit::drawingSceneJson(c.fields), "d.json", testkit::allTypes());
    ASSERT_FALSE(loaded);
    EXPECT_NE(loaded.error().find(c.names), std::string::npos) << loaded.error();
  }
  std::string unknownTool = testkit::drawingSceneJson();
  // The search includes the closing brace to find the name where it ends an object, but just the 8
  // characters of the quoted name are replaced, so the brace stays.
  unknownTool.replace(unknownTool.find("\"Eraser\"}"), 8, "\"Sprayer\"");
  auto loaded = loadSceneText(unknownTool, "d.json", testkit::allTypes());
  ASSERT_FALSE(loaded);
  EXPECT_NE(loaded.error().find("Sprayer"), std::string::npos) << loaded.error();
}

TEST(DrawingKit, ThePointerDrawsThroughTheElementsRectangle) {
  DrawingScene s;
  s.manager().selectTool(s.tool("Brush"));
  s.mouseDown({10, 10});
  s.mouseTo({50, 10});
  s.mouseTo({50, 50});
  s.mouseUp({50, 50});
  s.mouseDown({300, 300});  // beside the drawing: nothing
  // Released inside the drawing after a press beside it. A release alone must neither draw nor add
  // an undo step, so the count stays at 1.
  s.mouseUp({30, 60});
  EXPECT_EQ(s.word(30, 10), kRed);
  EXPECT_EQ(s.word(50, 30), kRed);
  EXPECT_EQ(s.word(30, 60), kWhite);
  EXPECT_EQ(s.manager().undoCount(), 1);
}

TEST(UndoHistory, KeepsAtMostItsStepsAndBytes) {
  auto canvas = DrawingCanvas::create(100, 100);
  ASSERT_TRUE(canvas);
  // One undo step: the area is saved between begin and commit, and would be saved before the
  // pixels change in real drawing.
  auto stroke = [&](UndoHistory& h, PixelRect area) {
    h.begin(*canvas);
    h.saveBefore(*canvas, area);
    h.commit();
  };
  UndoHistory bySteps(2, 1 << 20);
  // A single pixel still costs a whole tile, so the two steps that are kept take exactly two
  // tiles.
  for (int i = 0; i < 3; ++i) stroke(bySteps, {i, i, 1, 1});
  EXPECT_EQ(bySteps.steps(), 2);
  EXPECT_EQ(bySteps.bytes(), 2 * UndoHistory::kTileBytes);

  UndoHistory byBytes(10, 2 * UndoHistory::kTileBytes);
  stroke(byBytes, {0, 0, 1, 1});
  EXPECT_EQ(byBytes.steps(), 1);
  // The step saved earlier goes too, so undo cannot jump back over a stroke that was not recorded.
  stroke(byBytes, {0, 0, 3 * UndoHistory::kTile, 1});  // three tiles: too big to keep
  EXPECT_EQ(byBytes.steps(), 0);
  EXPECT_EQ(byBytes.bytes(), 0u);
  stroke(byBytes, {0, 0, 1, 1});
  stroke(byBytes, {40, 40, 1, 1});
  stroke(byBytes, {80, 80, 1, 1});  // the oldest goes
  EXPECT_EQ(byBytes.steps(), 2);
}

}  // namespace
}  // namespace adv
