#pragma once
// The drawing of a drawing scene (one per scene): a picture of width x height pixels on
// clean paper (paperColor, with the `page` picture's line art scaled over it), shown
// through a texture it makes, in the RawImage or, failing that, the SpriteRenderer on its
// object. The pointer draws on it: a press starts a stroke of the current tool, each drag
// step adds the piece from the previous position, the release ends it; a filler fills at
// the press. Positions come from the screen through the element's rectangle (an interface
// element is seen straight on) or, for a sprite, through `drawingCamera`.
//
// The current tool, the line thickness (drawing pixels across) and the tool's content are
// chosen through selectTool, setThickness and selectContent (DrawingEvents forwards the
// interface's selections); they apply to strokes begun after the choice. undo takes back
// the latest stroke; clear puts back the clean page and empties the undo history (see
// undo_history.h for the history's memory).
//
// Bad input (a thickness that is not a finite number above 0, a fill outside the drawing,
// no tool) gets a warning in the log and changes nothing.
#include <optional>
#include <string_view>

#include "platform/camera/camera.h"
#include "platform/drawing/drawing_canvas.h"
#include "platform/drawing/drawing_tool.h"
#include "platform/drawing/flood_fill.h"
#include "platform/drawing/stroke_painter.h"
#include "platform/drawing/undo_history.h"
#include "platform/graphics/texture2d.h"
#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/events/pointer_handlers.h"

namespace adv {

template <class T>
class TypeBuilder;

class DrawingManager : public Component,
                       public PointerDownHandler,
                       public InitializePotentialDragHandler,
                       public DragHandler,
                       public PointerUpHandler {
  ADV_COMPONENT(DrawingManager, "DrawingManager")
 public:
  static constexpr float kDefaultThickness = 8;

  Color paperColor = Color::white();
  Ref<Texture2D> page;        // line art over the paper; none: blank paper
  float fillTolerance = 0.1f;  // how far (0 to 1 of a channel) a filled pixel may differ
  int undoSteps = 20;
  int undoKilobytes = 16384;
  float pixelsPerUnit = 100;  // texture pixels per world unit of a sprite drawing
  Ref<Camera> drawingCamera;

  // The size is fixed once the drawing exists; refused: 0, negative or above the limit.
  int width() const { return width_; }
  int height() const { return height_; }
  Result<void> setWidth(int w);
  Result<void> setHeight(int h);

  void selectTool(DrawingTool* tool);
  void selectContent(ToolContent* content);
  void setThickness(float thickness);
  void clear();
  void undo();

  DrawingTool* currentTool() const { return tool_.get(); }
  float thickness() const { return thickness_; }
  Texture2D* texture() const { return texture_.get(); }
  // The drawing's pixels and undo history; absent until the drawing exists.
  const DrawingCanvas* canvas() const { return canvas_ ? &*canvas_ : nullptr; }
  const UndoHistory& history() const { return history_; }
  int undoCount() const { return history_.steps(); }

  // The drawing position (pixels from its bottom-left corner) under a screen point; none
  // when it cannot be placed (no rectangle and no camera, a view edge-on, NaN).
  std::optional<Vector2> drawingPosition(Vector2 screenPoint) const;
  // A stroke or fill at drawing positions, as the pointer makes them.
  void press(Vector2 at);
  void dragTo(Vector2 at);
  void release();

  void onCreate() override;
  void onDisable() override;
  void onPointerDown(PointerEventData& event) override;
  void onInitializePotentialDrag(PointerEventData& event) override;
  void onDrag(PointerEventData& event) override;
  void onPointerUp(PointerEventData& event) override;

  static void reflect(TypeBuilder<DrawingManager>& type);

 private:
  void warn(std::string_view what) const;
  bool makeDrawing();
  void applyHistoryBounds();
  void show();
  void paintPiece(Vector2 from, Vector2 to);
  void fillAt(Vector2 at);
  Paint currentPaint();
  void upload(PixelRect area);

  int width_ = 512, height_ = 512;
  float thickness_ = kDefaultThickness;
  Ref<DrawingTool> tool_;
  Ref<Texture2D> texture_;
  std::optional<DrawingCanvas> canvas_;
  std::optional<DrawingCanvas> cleanPage_;
  UndoHistory history_{20, 16384 * 1024};
  FillScratch fillScratch_;
  FillRegion fillRegion_;
  // The stroke under way: its pointer, tool settings and last position.
  bool stroking_ = false;
  int strokePointer_ = 0;
  StrokeStyle strokeStyle_;
  Paint strokePaint_;
  Ref<ToolContent> strokeContent_;  // the owner of a pattern the stroke lays down
  Vector2 last_;
};

// The scene's drawing: the manager on the first object, depth-first, that has one.
DrawingManager* findDrawingManager(Scene& scene);

}  // namespace adv
