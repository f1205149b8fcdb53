/*
 * Moves a content rectangle behind a view in answer to drags, the wheel, code and leftover
 * velocity. updateBounds caches the world extents of both rectangles in view_ and content_, and
 * calculateOffset tells from them how far a planned move would overshoot. The drag handlers and
 * onScroll place the content at once, while onAfterUpdate springs it back, lets it glide, and
 * measures a drag's speed for use after release. The cached extents go stale when something moves,
 * so updateBounds has to run before calculateOffset.
 */
#include "platform/controls/scroll_rect.h"

#include <cmath>
#include <limits>

#include "platform/reflect/field_checks.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"
#include "platform/ui/layout/layout_rebuilder.h"
#include "platform/events/pointer_event_data.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/world_rect.h"

namespace adv {
namespace {

float& at(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float at(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// The resistance of an elastic view: the content follows a pull past the edge less and less,
// never by more than the view's size.
float rubberDelta(float overStretching, float viewSize) {
  // An empty view allows no stretch, and would otherwise be a division by zero.
  if (viewSize <= 0) return 0;
  // In a view of 200, a pull of 100 gives 100 * 0.55 / 200 = 0.275, then (1 - 1 / 1.275) * 200,
  // about 43. The sign follows the pull.
  return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
         (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring toward `target`, taking about `smoothTime` seconds.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // The elasticity passed in may be 0, which would make omega infinite.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  // A step that would cross the target lands on it with zero velocity, so the content does not
  // swing past the edge.
  if ((target - current > 0) == (out > target)) {
    out = target;
    velocity = dt > 0 ? (out - target) / dt : 0;
  }
  return out;
}

}  // namespace

// decelerationRate is held to 0..1 because onAfterUpdate raises it to the power of dt, and a base
// above 1 would speed the content up.
void ScrollRect::reflect(TypeBuilder<ScrollRect>& type) {
  type.summary("A scroll view: drags, the wheel and inertia move its content behind a viewport.")
      .field("content", &ScrollRect::content)
      .field("viewport", &ScrollRect::viewport)
      .field("horizontal", &ScrollRect::horizontal)
      .field("vertical", &ScrollRect::vertical)
      .field("movementType", &ScrollRect::movementType)
      .field("elasticity", &ScrollRect::elasticity, checks::notNegative)
      .field("inertia", &ScrollRect::inertia)
      .field("decelerationRate", &ScrollRect::decelerationRate, checks::inRange(0.0f, 1.0f))
      .field("scrollSensitivity", &ScrollRect::scrollSensitivity, checks::finite)
      .field("velocity", &ScrollRect::velocity, checks::finite)
      .property<float>(
          "horizontalNormalizedPosition",
          [](const ScrollRect& s) {
            // Reading the position refreshes the cached bounds, so the getter is not const and the
            // cast is needed.
            return const_cast<ScrollRect&>(s).horizontalNormalizedPosition();
          },
          [](ScrollRect& s, float v) { s.setHorizontalNormalizedPosition(v); })
      .property<float>(
          "verticalNormalizedPosition",
          [](const ScrollRect& s) { return const_cast<ScrollRect&>(s).verticalNormalizedPosition(); },
          [](ScrollRect& s, float v) { s.setVerticalNormalizedPosition(v); })
      .op("stopMovement", &ScrollRect::stopMovement);
}

bool ScrollRect::ready() const { return content.get() && isActiveAndEnabled(); }

// prevPosition_ starts at the present position, so the first speed measured in a drag does not
// include a jump from an old one.
void ScrollRect::onEnable() {
  dragging_ = false;
  if (content) prevPosition_ = content->anchoredPosition();
}

// Dropping the drag and the velocity keeps an old glide from resuming when the view is enabled
// again.
void ScrollRect::onDisable() {
  dragging_ = false;
  velocity = {};
}

void ScrollRect::updateBounds() {
  // Pending layout is applied first, since it may still change the rectangles measured below.
  LayoutRebuilder::of(scene()).rebuildPending();
  RectTransform* viewRt = viewport ? viewport.get() : getComponent<RectTransform>();
  // With no rectangle to measure, the previous bounds stay in place.
  if (!viewRt || !content) return;
  Rect v = worldRectOf(*viewRt), c = worldRectOf(*content);
  view_ = {{v.xMin(), v.yMin()}, {v.xMax(), v.yMax()}};
  content_ = {{c.xMin(), c.yMin()}, {c.xMax(), c.yMax()}};
  // Content smaller than the view behaves as the view's size, grown around its pivot, so a
  // short list rests against the edge its pivot names.
  for (int axis = 0; axis < 2; ++axis) {
    float excess = at(view_.size(), axis) - at(content_.size(), axis);
    if (excess <= 0) continue;
    float pivot = at(content->pivot(), axis);
    // For a view spanning 0 to 300 and content spanning 200 to 300 with pivot 1, the excess of 200
    // all goes below, giving 0 to 300.
    at(content_.min, axis) -= excess * pivot;
    at(content_.max, axis) += excess * (1 - pivot);
  }
}

// Works on the cached bounds, with `delta` counted from the content's present position. Axes that
// are switched off get no correction.
Vector2 ScrollRect::calculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == ScrollMovementType::Unrestricted) return offset;
  for (int axis = 0; axis < 2; ++axis) {
    if (!axisOn(axis)) continue;
    // With the view at 0 to 100 and content at -50 to 150, a delta of 70 puts the low edge at 20,
    // so the offset is -20. Content is at least as large as the view here, so both edges cannot be
    // inside it at once.
    float lo = at(content_.min, axis) + at(delta, axis);
    float hi = at(content_.max, axis) + at(delta, axis);
    if (lo > at(view_.min, axis))
      at(offset, axis) = at(view_.min, axis) - lo;
    else if (hi < at(view_.max, axis))
      at(offset, axis) = at(view_.max, axis) - hi;
  }
  return offset;
}

// Callers pass a full position; an axis that is switched off keeps its present value here. The
// bounds are measured again after a real move so that they match the content.
void ScrollRect::setContentPosition(Vector2 anchored) {
  Vector2 now = content->anchoredPosition();
  if (!horizontal) anchored.x = now.x;
  if (!vertical) anchored.y = now.y;
  if (anchored.x == now.x && anchored.y == now.y) return;
  content->setAnchoredPosition(anchored);
  updateBounds();
}

float ScrollRect::normalizedPosition(int axis) {
  if (!content) return 0;
  updateBounds();
  float hidden = at(content_.size(), axis) - at(view_.size(), axis);
  // Nothing is hidden, so there is no range to divide by; the answer is one end or the other, by
  // which side the content lies on.
  if (hidden <= 0) return at(view_.min, axis) > at(content_.min, axis) ? 1.0f : 0.0f;
  // With the view at 0 to 100 and content at -50 to 250, 200 is hidden and the position is 50 /
  // 200 = 0.25. Content pulled past an edge gives a result outside 0..1.
  return (at(view_.min, axis) - at(content_.min, axis)) / hidden;
}

Vector2 ScrollRect::normalizedPosition() { return {normalizedPosition(0), normalizedPosition(1)}; }

void ScrollRect::setNormalizedPosition(Vector2 position) {
  setNormalizedPosition(position.x, 0);
  setNormalizedPosition(position.y, 1);
}

// The inverse of normalizedPosition. The value is not clamped, the horizontal and vertical
// switches are not consulted, and the velocity is left as it is.
void ScrollRect::setNormalizedPosition(float value, int axis) {
  if (!content || !std::isfinite(value)) return;
  updateBounds();
  float hidden = at(content_.size(), axis) - at(view_.size(), axis);
  float newMin = at(view_.min, axis) - value * hidden;
  float delta = newMin - at(content_.min, axis);
  // Tiny differences are ignored, which spares a move and another measurement for rounding noise.
  if (std::fabs(delta) <= 0.01f) return;
  Vector2 anchored = content->anchoredPosition();
  at(anchored, axis) += delta;
  content->setAnchoredPosition(anchored);
  updateBounds();
}

// Clearing the velocity here, before onBeginDrag, halts a glide even if no drag follows.
void ScrollRect::onInitializePotentialDrag(PointerEventData& event) {
  if (event.button != PointerButton::Left) return;
  velocity = {};
}

// Records where pointer and content started; onDrag does nothing until this has set dragging_.
void ScrollRect::onBeginDrag(PointerEventData& event) {
  if (event.button != PointerButton::Left || !ready()) return;
  updateBounds();
  pointerStart_ = event.position;
  contentStart_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::onDrag(PointerEventData& event) {
  if (!dragging_ || event.button != PointerButton::Left || !ready()) return;
  updateBounds();
  // The target is worked out from the start of the drag and not from the last event, so resistance
  // applied earlier does not build up.
  Vector2 position = contentStart_ + (event.position - pointerStart_);
  Vector2 offset = calculateOffset(position - content->anchoredPosition());
  // Adding the offset puts the content exactly at the edge. For Elastic, the loop below then gives
  // back part of the pull: an offset of -100 in a view of 200 leaves the content about 43 past the
  // edge.
  position = position + offset;
  if (movementType == ScrollMovementType::Elastic) {
    for (int axis = 0; axis < 2; ++axis)
      if (at(offset, axis) != 0)
        at(position, axis) -= rubberDelta(at(offset, axis), at(view_.size(), axis));
  }
  setContentPosition(position);
}

// The velocity is kept, since onAfterUpdate uses it for the glide after release.
void ScrollRect::onEndDrag(PointerEventData& event) {
  if (event.button != PointerButton::Left) return;
  dragging_ = false;
}

void ScrollRect::onScroll(PointerEventData& event) {
  if (!ready()) return;
  updateBounds();
  Vector2 delta = event.scrollDelta;
  // A vertical-only view turns a sideways wheel into vertical movement, and the reverse.
  if (vertical && !horizontal) {
    // The larger component wins: both (3, 1) and (1, 3) become (0, 3).
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal && !vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  Vector2 position = content->anchoredPosition();
  position.x += delta.x * scrollSensitivity;
  // A positive y moves the content down, which brings its top into view. An Elastic view may
  // overshoot here and is pulled back by onAfterUpdate.
  position.y -= delta.y * scrollSensitivity;
  if (movementType == ScrollMovementType::Clamped)
    position = position + calculateOffset(position - content->anchoredPosition());
  setContentPosition(position);
}

void ScrollRect::onAfterUpdate() {
  if (!content) return;
  updateBounds();
  float dt = scene().time().unscaledDeltaTime();
  // A frame with no time passed is skipped, since the speed below divides by dt.
  if (!(dt > 0)) return;
  Vector2 offset = calculateOffset({});
  bool moving = velocity.x != 0 || velocity.y != 0;
  if (!dragging_ && (offset.x != 0 || offset.y != 0 || moving)) {
    Vector2 position = content->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      float& v = at(velocity, axis);
      if (movementType == ScrollMovementType::Elastic && at(offset, axis) != 0) {
        float& p = at(position, axis);
        // The target is the present position plus its correction, so the spring ends at the edge.
        // v is the shared velocity, so the spring takes over any speed the content still has.
        p = smoothDamp(p, p + at(offset, axis), v, elasticity, dt);
        if (std::fabs(v) < 1) v = 0;
      } else if (inertia) {
        // Raising the rate to the power of dt makes the slowdown independent of frame rate: at
        // 0.135, a speed of 1000 falls to about 367 after half a second and 135 after a full one.
        v *= std::pow(decelerationRate, dt);
        if (std::fabs(v) < 1) v = 0;
        at(position, axis) += v * dt;
      } else {
        v = 0;
      }
    }
    if (movementType == ScrollMovementType::Clamped)
      position = position + calculateOffset(position - content->anchoredPosition());
    setContentPosition(position);
  }
  if (dragging_ && inertia) {
    // The speed is blended in, not copied, so one jerky frame does not decide the glide: at dt
    // 0.02 the new measurement counts for a fifth. The cap at 1 covers long frames.
    Vector2 measured = (content->anchoredPosition() - prevPosition_) * (1 / dt);
    velocity = Vector2::lerp(velocity, measured, std::min(1.0f, dt * 10));
  }
  // Stored on frames without a drag too, so a new drag is measured from the latest position.
  prevPosition_ = content->anchoredPosition();
}

}  // namespace adv
