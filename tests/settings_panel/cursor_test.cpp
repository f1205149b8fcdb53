// The cursor components and the process-wide cursor they set.
#include <gtest/gtest.h>

#include "platform/graphics/cursor.h"
#include "settings_panel/set_cursor.h"
#include "settings_panel/switch_cursor.h"
#include "tests/platform/render/render_kit.h"

namespace adv {
namespace {

class Cursors : public RenderScene {
 protected:
  // The cursor belongs to the process and not to the scene, so it is put back here; otherwise a
  // picture set by one test would still be showing when the next checks for none.
  ~Cursors() override { setCursor(nullptr, {}, CursorMode::Auto); }
};

TEST_F(Cursors, SetCursorShowsItsPictureAtStartAndResetBringsBackTheSystemPointer) {
  load(R"({"name": "Pointer", "components": [
      {"type": "SetCursor", "cursorTexture": "blue.png", "center": [3, 4]}]})");
  // Loading alone leaves the system pointer; the picture appears with the first frame.
  EXPECT_FALSE(currentCursor().texture);
  runFrame();
  ASSERT_TRUE(currentCursor().texture);
  EXPECT_EQ(currentCursor().texture->name(), "blue.png");
  EXPECT_EQ(currentCursor().hotspot, (Vector2{3, 4}));
  EXPECT_EQ(currentCursor().mode, CursorMode::ForceSoftware);
  scene->findByPath("/Pointer")->getComponent<SetCursor>()->resetCursor();
  EXPECT_FALSE(currentCursor().texture);
  EXPECT_EQ(currentCursor().hotspot, (Vector2{0, 0}));
  EXPECT_EQ(currentCursor().mode, CursorMode::Auto);
}

TEST_F(Cursors, SwitchCursorWaitsForACallAndTheLastCallWins) {
  load(R"({"name": "Switch", "components": [
      {"type": "SwitchCursor", "cursorTexture": "red.png", "noTexture": "blue.png", "center": [1, 2]}]})");
  runFrame();
  EXPECT_FALSE(currentCursor().texture);
  auto* s = scene->findByPath("/Switch")->getComponent<SwitchCursor>();
  // No frame runs between the calls and the checks, so each call has to change the cursor at once.
  s->changeFinger();
  EXPECT_EQ(currentCursor().texture->name(), "red.png");
  // Despite its name, this call shows the noTexture picture and does not bring back the system
  // pointer.
  s->changeNone();
  EXPECT_EQ(currentCursor().texture->name(), "blue.png");
  EXPECT_EQ(currentCursor().hotspot, (Vector2{1, 2}));
  EXPECT_EQ(currentCursor().mode, CursorMode::ForceSoftware);
}

TEST_F(Cursors, AMissingCursorPictureFailsTheLoad) {
  std::string text = R"({"objects": [{"name": "P", "components": [
      {"type": "SetCursor", "cursorTexture": "nowhere.png"}]}]})";
  // Loaded directly so that the failure comes back as a value to inspect. The message must name
  // both the missing picture and the field that asked for it, so that a content author can find
  // the entry.
  auto loaded = loadSceneText(text, folder.file("bad.json"), types);
  ASSERT_FALSE(loaded);
  EXPECT_NE(loaded.error().find("nowhere.png"), std::string::npos) << loaded.error();
  EXPECT_NE(loaded.error().find("cursorTexture"), std::string::npos) << loaded.error();
}

}  // namespace
}  // namespace adv
