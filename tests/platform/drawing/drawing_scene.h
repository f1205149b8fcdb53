/*
 * Gives the drawing tests one ready scene and short ways to work it. drawingSceneJson writes the
 * scene text, and DrawingScene loads it through LoadedScene and finds the manager, tools and
 * contents by their paths. Input goes in through the manager, and word and pixels read the result
 * from its canvas.
 */
#pragma once
// A 100 x 100 drawing shown 1:1 at the screen's bottom-left corner, with a brush, a pencil,
// a filler and an eraser, and a red and a blue content.
#include <string>
#include <vector>

#include "platform/drawing/drawing_manager.h"
#include "tests/support/loaded_scene.h"

namespace adv::testkit {

// Colour words with alpha in the top byte, then red, green and blue; they match the colours of the
// Red and Blue contents below.
inline constexpr uint32_t kWhite = 0xFFFFFFFF, kRed = 0xFFFF0000, kBlue = 0xFF0000FF;

// managerFields is pasted in straight after "height": 100, so unless empty it must start with a
// comma, as in , "undoSteps": -1.
inline std::string drawingSceneJson(const std::string& managerFields = "") {
  return R"({"screen": {"width": 1600, "height": 900}, "objects": [
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Drawing",
       "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                "sizeDelta": [100, 100], "anchoredPosition": [0, 0]},
       "components": [{"type": "RawImage"},
                      {"type": "DrawingManager", "width": 100, "height": 100)" +
         managerFields + R"(}]}]},
    {"name": "Red", "components": [{"type": "ToolContent", "color": [1, 0, 0, 1]}]},
    {"name": "Blue", "components": [{"type": "ToolContent", "color": [0, 0, 1, 1]}]},
    {"name": "Brush", "components": [{"type": "DrawingTool", "kind": "Brush", "content": "/Red#ToolContent"}]},
    {"name": "Pencil", "components": [{"type": "DrawingTool", "kind": "Pencil", "content": "/Red#ToolContent"}]},
    {"name": "Filler", "components": [{"type": "DrawingTool", "kind": "Filler", "content": "/Blue#ToolContent"}]},
    {"name": "Eraser", "components": [{"type": "DrawingTool", "kind": "Eraser"}]}]})";
}

struct DrawingScene : LoadedScene {
  explicit DrawingScene(const std::string& managerFields = "")
      : LoadedScene(drawingSceneJson(managerFields)) {}

  DrawingManager& manager() const { return component<DrawingManager>("/Canvas/Drawing"); }
  DrawingTool* tool(std::string_view name) const { return &component<DrawingTool>("/" + std::string(name)); }
  ToolContent* content(std::string_view name) const { return &component<ToolContent>("/" + std::string(name)); }
  uint32_t word(int x, int y) const { return manager().canvas()->pixel(x, y); }
  // Returns a copy, so a test can keep it and compare after drawing more.
  std::vector<uint32_t> pixels() const {
    auto p = manager().canvas()->pixels();
    return {p.begin(), p.end()};
  }
  // A stroke through drawing positions with the current tool.
  void stroke(std::initializer_list<Vector2> points) const {
    // Needs at least one point, as the first is read unchecked; a single point is a press and
    // release without a drag.
    auto it = points.begin();
    manager().press(*it);
    for (++it; it != points.end(); ++it) manager().dragTo(*it);
    manager().release();
  }
};

}  // namespace adv::testkit
