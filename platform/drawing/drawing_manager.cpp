/*
 * Turns pointer events into paint on a canvas and copies each changed rectangle to the texture on
 * show. A screen point passes through drawingPosition to press, dragTo and release; press either
 * fills at once or freezes the tool's style and paint, which paintPiece then uses for each piece
 * of the stroke. Strokes and fills save the old pixels in the history before painting and upload
 * afterwards. The canvas and the clean page are set together when the drawing is made, so a
 * present canvas_ implies cleanPage_.
 */
#include "platform/drawing/drawing_manager.h"

#include <cmath>
#include <string>

#include "platform/graphics/graphics_fields.h"
#include "platform/graphics/texture_store.h"
#include "platform/log/log.h"
#include "platform/reflect/field_checks.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/sprites/sprite_renderer.h"
#include "platform/events/pointer_event_data.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"

namespace adv {

namespace {

Result<void> checkSide(int v, std::string_view which) {
  if (v > 0 && v <= Texture2D::kMaxSize) return {};
  return fail("the " + std::string(which) + " must be 1 to " +
              std::to_string(Texture2D::kMaxSize) + " pixels");
}

// Positions far beyond the drawing (a pointer dragged off to the side of a tiny element)
// draw the same as at this distance, and stay inside what Cairo's fixed point can hold.
Vector2 withinReach(Vector2 v) {
  constexpr float kFar = 1e5f;
  // Each axis is clamped on its own: (250000, 40) becomes (100000, 40). NaN would pass through, so
  // callers test isFinite first.
  return {std::clamp(v.x, -kFar, kFar), std::clamp(v.y, -kFar, kFar)};
}

}  // namespace

void DrawingManager::warn(std::string_view what) const {
  engineLog().warningf("DrawingManager on {}: {}", sceneObject().name(), what);
}

Result<void> DrawingManager::setWidth(int w) {
  // The canvases and the texture are allocated at this size, and fillAt checks its seed against
  // width_ and height_, so a later change would break the match.
  if (canvas_) return fail("the drawing's size is fixed once it exists");
  if (auto ok = checkSide(w, "width"); !ok) return ok;
  width_ = w;
  return {};
}

Result<void> DrawingManager::setHeight(int h) {
  if (canvas_) return fail("the drawing's size is fixed once it exists");
  if (auto ok = checkSide(h, "height"); !ok) return ok;
  height_ = h;
  return {};
}

void DrawingManager::onCreate() {
  applyHistoryBounds();
  if (makeDrawing()) show();
}

void DrawingManager::applyHistoryBounds() {
  // Widening to size_t before multiplying keeps a large setting from overflowing int. A negative
  // one counts as 0, where a plain cast would wrap to a huge bound.
  history_.setBounds(undoSteps, static_cast<size_t>(std::max(0, undoKilobytes)) * 1024);
}

bool DrawingManager::makeDrawing() {
  auto canvas = DrawingCanvas::create(width_, height_);
  auto clean = DrawingCanvas::create(width_, height_);
  if (!canvas || !clean) {
    warn(canvas ? clean.error() : canvas.error());
    return false;
  }
  clean->fill(premultipliedWord(Color32::from(paperColor)));
  if (Texture2D* art = page.get()) {
    if (auto lines = canvasFromTexture(*art)) {
      cairo_t* cr = cairo_create(clean->surface());
      // The scale must be set before the source, because Cairo fixes the source to the coordinates
      // in force at that moment. Art 256 pixels wide on a 512 pixel drawing is scaled by 2.
      cairo_scale(cr, static_cast<double>(width_) / art->width(),
                  static_cast<double>(height_) / art->height());
      cairo_set_source_surface(cr, lines->surface(), 0, 0);
      cairo_paint(cr);
      cairo_destroy(cr);
      cairo_surface_flush(clean->surface());
    } else {
      warn(lines.error());
    }
  }
  canvas->copyFrom(*clean, clean->bounds());
  auto texture = scene().service<TextureStore>().create(width_, height_, TextureFormat::RGBA32,
                                                        false);
  if (!texture) {
    warn(texture.error());
    return false;
  }
  // Members are filled only after the last step that can fail, so a failure leaves canvas_ empty
  // and later presses do nothing.
  texture_ = *texture;
  texture_->setName("drawing");
  canvas_.emplace(std::move(*canvas));
  cleanPage_.emplace(std::move(*clean));
  upload(canvas_->bounds());
  return true;
}

void DrawingManager::show() {
  if (auto* raw = sceneObject().getComponent<RawImage>()) {
    raw->texture = texture_;
  } else if (auto* sprite = sceneObject().getComponent<SpriteRenderer>()) {
    // The centre pivot is what drawingPosition undoes for sprites by adding half the size. At 100
    // pixels per unit, a 512 pixel side spans 5.12 units.
    sprite->setSprite(makeSprite("drawing", *texture_,
                                 {0, 0, static_cast<float>(width_), static_cast<float>(height_)},
                                 {0.5f, 0.5f}, pixelsPerUnit));
  }
}

void DrawingManager::upload(PixelRect area) {
  if (canvas_ && texture_) copyToTexture(*canvas_, area, *texture_);
}

std::optional<Vector2> DrawingManager::drawingPosition(Vector2 screenPoint) const {
  if (!isFinite(screenPoint)) return std::nullopt;
  Vector2 at;
  if (auto* rt = sceneObject().getComponent<RectTransform>()) {
    Vector3 world;
    // A drag may leave the element, so a miss still gives a position: the screen point serves as
    // world x and y at the element's depth.
    if (!rt->containsScreenPoint(screenPoint, &world))
      world = {screenPoint.x, screenPoint.y, transform().position().z};
    Vector3 local = transform().inverseTransformPoint(world);
    Rect r = rt->rect();
    if (!(r.width > 0 && r.height > 0)) return std::nullopt;
    // With r.x = -100, r.width = 200 and a 512 pixel drawing, local.x = 50 gives 150 / 200 * 512 =
    // 384.
    at = {(local.x - r.x) / r.width * width_, (local.y - r.y) / r.height * height_};
  } else {
    Camera* camera = drawingCamera.get();
    if (!camera) return std::nullopt;
    Ray ray = camera->screenPointToRay({screenPoint.x, screenPoint.y, 0});
    Vector3 normal = transform().forward();
    float facing = Vector3::dot(ray.direction, normal);
    // A ray nearly parallel to the sprite's plane has no usable crossing, and the division below
    // would blow up.
    if (!(std::fabs(facing) > 1e-6f)) return std::nullopt;
    float along = Vector3::dot(transform().position() - ray.origin, normal) / facing;
    Vector3 local = transform().inverseTransformPoint(ray.getPoint(along));
    // Local x = 1 at 100 pixels per unit on a 512 pixel drawing gives 100 + 256 = 356.
    at = {local.x * pixelsPerUnit + width_ * 0.5f, local.y * pixelsPerUnit + height_ * 0.5f};
  }
  if (!isFinite(at)) return std::nullopt;
  return withinReach(at);
}

void DrawingManager::selectTool(DrawingTool* tool) {
  if (!tool) {
    warn("no tool to select");
    return;
  }
  DrawingTool* before = tool_.get();
  // Hiding comes before showing, so two tools that share one panel end with it visible.
  if (before && before != tool && before->contents) before->contents->setActive(false);
  tool_ = tool;
  if (tool->contents) tool->contents->setActive(true);
}

void DrawingManager::selectContent(ToolContent* content) {
  if (!content) {
    warn("no tool content to select");
    return;
  }
  DrawingTool* tool = tool_.get();
  if (!tool) {
    warn("a tool content was selected before any tool; select a tool first");
    return;
  }
  // The choice is stored on the tool itself, so it is still there when the user returns to that
  // tool.
  tool->content = content;
}

void DrawingManager::setThickness(float thickness) {
  if (!(std::isfinite(thickness) && thickness > 0)) {
    warn("a thickness of " + formatFloat(thickness) +
         " is refused (it must be a number above 0); it stays " + formatFloat(thickness_));
    return;
  }
  thickness_ = thickness;
}

void DrawingManager::clear() {
  // Closing the stroke first keeps its later commit from putting a step into the emptied history,
  // and makes further drags do nothing until a new press.
  release();
  history_.clear();
  if (!canvas_) return;
  canvas_->copyFrom(*cleanPage_, canvas_->bounds());
  upload(canvas_->bounds());
}

void DrawingManager::undo() {
  // An open stroke is committed first, so undo in mid-stroke can take back that stroke's pixels.
  release();
  PixelRect area;
  if (canvas_ && history_.undo(*canvas_, &area)) upload(area);
}

// Needs a current tool and an existing drawing, which press checks. The eraser ignores content and
// takes the clean page untiled, so each pixel returns to its own place. A pattern that gives no
// pixels falls back to the content's colour.
Paint DrawingManager::currentPaint() {
  DrawingTool* tool = tool_.get();
  if (tool->kind == DrawingToolKind::Eraser) return {Color::white(), &*cleanPage_, false};
  ToolContent* content = tool->content.get();
  if (!content) return {};
  if (const DrawingCanvas* pattern = content->patternPixels()) return {content->color, pattern, true};
  return {content->color};
}

void DrawingManager::press(Vector2 at) {
  if (!canvas_ || stroking_) return;
  DrawingTool* tool = tool_.get();
  if (!tool) {
    warn("no tool is selected; nothing is drawn");
    return;
  }
  if (!isFinite(at)) return;
  at = withinReach(at);
  // A fill is complete here and never sets stroking_, so the drags and release that follow it are
  // ignored.
  if (tool->kind == DrawingToolKind::Filler) {
    fillAt(at);
    return;
  }
  // A line wider than the drawing's diagonal covers it all: wider ones draw the same.
  float widest = 2 * std::hypot(static_cast<float>(width_), static_cast<float>(height_));
  // On a 512 x 512 drawing the cap is about 1448 pixels. Only the pencil has hard edges.
  strokeStyle_ = {std::min(thickness_, widest), tool->kind != DrawingToolKind::Pencil};
  strokePaint_ = currentPaint();
  // A tiled paint points at pixels owned by the content, so dragTo checks this reference before
  // painting with them. Plain colours are copied and the clean page belongs to this object, so
  // neither needs it.
  strokeContent_ = strokePaint_.tiled ? tool->content : Ref<ToolContent>();
  stroking_ = true;
  applyHistoryBounds();
  // Recording must be open before the first piece, since saveBefore does nothing without it.
  history_.begin(*canvas_);
  last_ = at;
  // A piece of no length paints a dot, so a click without movement leaves a mark.
  paintPiece(at, at);
}

void DrawingManager::dragTo(Vector2 at) {
  if (!stroking_ || !isFinite(at)) return;
  at = withinReach(at);
  if (strokePaint_.tiled && !strokeContent_) {  // its pattern went with its content
    release();
    return;
  }
  paintPiece(last_, at);
  last_ = at;
}

void DrawingManager::release() {
  // Makes repeated calls harmless: pointer up, disable, clear and undo may each end the same
  // stroke.
  if (!stroking_) return;
  stroking_ = false;
  strokeContent_.reset();
  history_.commit();
}

void DrawingManager::paintPiece(Vector2 from, Vector2 to) {
  PixelRect area = strokeBounds(*canvas_, from, to, strokeStyle_.width);
  // A piece wholly outside paints nothing, but dragTo still advances last_, so a stroke coming
  // back in starts from where it was outside.
  if (area.empty()) return;
  history_.saveBefore(*canvas_, area);
  paintStroke(*canvas_, from, to, strokeStyle_, strokePaint_);
  upload(area);
}

void DrawingManager::fillAt(Vector2 at) {
  // Rounding down keeps -0.3 outside as -1; a plain cast would give 0 and fill from the edge.
  int x = static_cast<int>(std::floor(at.x)), y = static_cast<int>(std::floor(at.y));
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    warn("a fill at (" + formatFloat(at.x) + ", " + formatFloat(at.y) +
         ") lies outside the drawing of " + std::to_string(width_) + " x " +
         std::to_string(height_) + " pixels; nothing is filled");
    return;
  }
  // The default 0.1 becomes 25.5, rounded to 26 steps of a channel.
  int tolerance = static_cast<int>(std::lround(std::clamp(fillTolerance, 0.0f, 1.0f) * 255));
  findFillRegion(canvas_->pixels(), width_, height_, x, y, tolerance, fillScratch_, fillRegion_);
  applyHistoryBounds();
  history_.begin(*canvas_);
  // Saving run by run avoids storing tiles that lie in the region's rectangle but not in the
  // region. x1 is included, so a run from 3 to 7 is 5 wide.
  for (const PixelSpan& s : fillRegion_.spans)
    history_.saveBefore(*canvas_, {s.x0, s.y, s.x1 - s.x0 + 1, 1});
  history_.commit();
  paintRegion(*canvas_, fillRegion_, currentPaint());
  upload(fillRegion_.area);
}

void DrawingManager::onDisable() {
  // Without this stroking_ would stay true and press would refuse new strokes until some release.
  release();
}

void DrawingManager::onPointerDown(PointerEventData& event) {
  // The first pointer down owns the stroke; others are ignored until it ends.
  if (stroking_) return;
  auto at = drawingPosition(event.position);
  if (!at) return;
  strokePointer_ = event.pointerId;
  press(*at);
}

void DrawingManager::onInitializePotentialDrag(PointerEventData& event) {
  event.useDragThreshold = false;  // a stroke follows the pointer from its first movement
}

void DrawingManager::onDrag(PointerEventData& event) {
  if (!stroking_ || event.pointerId != strokePointer_) return;
  if (auto at = drawingPosition(event.position)) dragTo(*at);
}

void DrawingManager::onPointerUp(PointerEventData& event) {
  if (!stroking_ || event.pointerId != strokePointer_) return;
  // Adds the last stretch if the pointer moved since the previous piece, and avoids painting the
  // same spot twice if it did not. Both positions are already clamped, so they compare exactly.
  if (auto at = drawingPosition(event.position); at && (at->x != last_.x || at->y != last_.y))
    dragTo(*at);
  release();
}

void DrawingManager::reflect(TypeBuilder<DrawingManager>& type) {
  // Code can write the public fields without these checks, which is why fillTolerance and
  // undoKilobytes are clamped again on use.
  type.summary("The drawing of a drawing scene: strokes, fills, tools, thickness and undo.")
      .property("width", &DrawingManager::width, &DrawingManager::setWidth)
      .property("height", &DrawingManager::height, &DrawingManager::setHeight)
      .field("paperColor", &DrawingManager::paperColor, checks::colorChannels)
      .field("page", &DrawingManager::page)
      .field("fillTolerance", &DrawingManager::fillTolerance, checks::inRange(0.0f, 1.0f))
      .field("undoSteps", &DrawingManager::undoSteps, checks::notNegative)
      .field("undoKilobytes", &DrawingManager::undoKilobytes, checks::notNegative)
      .field("pixelsPerUnit", &DrawingManager::pixelsPerUnit, checks::positive)
      .field("drawingCamera", &DrawingManager::drawingCamera)
      .readOnly("thickness", &DrawingManager::thickness)
      .readOnly("undoCount", &DrawingManager::undoCount)
      // The current tool, by its object's path (null before one is chosen).
      .readOnly("tool", ValueCodec<std::string>::type(),
                [](const DrawingManager& m) {
                  DrawingTool* tool = m.currentTool();
                  return tool ? Value::text(tool->sceneObject().path()) : Value();
                })
      .op("clear", &DrawingManager::clear)
      .op("undo", &DrawingManager::undo);
}

DrawingManager* findDrawingManager(Scene& scene) {
  DrawingManager* found = nullptr;
  scene.forEachObject([&](SceneObject& o) {
    // The visit goes on after a match, so this test keeps the first manager found; with none the
    // result is null.
    if (!found) found = o.getComponent<DrawingManager>();
  });
  return found;
}

}  // namespace adv
