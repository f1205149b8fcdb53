/*
 * Turns pointer positions, arrow keys and property writes into a value within a range, and shows
 * it by moving the anchors of a fill and a handle. Value changes pass through set, which limits
 * the value, stores it, updates the visuals and then notifies. Until onCreate runs, set stores
 * values as given, without notification or visuals. Pointer input is first turned into a 0..1
 * share of the drag area, then mapped onto the range.
 */
#include "platform/controls/slider.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>
#include "platform/reflect/field_checks.h"

#include "platform/events/pointer_event_data.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene_object.h"

namespace adv {
namespace {

// Refuses bad numbers before they are stored: NaN would defeat the comparisons in clampValue and
// set.
Result<void> finiteOr(float v, const char* what) {
  if (std::isfinite(v)) return {};
  return fail(std::string(what) + " must be a finite number");
}

// The element's rectangle on the screen (overlay canvases: world units are pixels).
Rect screenRect(RectTransform& rt) {
  // The extremes of all four corners are used, so a turned element yields its upright bounding
  // box.
  auto c = rt.worldCorners();
  float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}),
        x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
  float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}),
        y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

void Slider::reflect(TypeBuilder<Slider>& type) {
  type.base<Selectable>()
      .summary("A slider: a value from minValue to maxValue set by dragging its handle.")
      .field("fillRect", &Slider::fillRect)
      .field("handleRect", &Slider::handleRect)
      .property("direction", &Slider::direction, &Slider::setDirection)
      .property("minValue", &Slider::minValue, &Slider::setMinValue)
      .property("maxValue", &Slider::maxValue, &Slider::setMaxValue)
      .property("wholeNumbers", &Slider::wholeNumbers, &Slider::setWholeNumbers)
      .property("value", &Slider::value, &Slider::setValue)
      .property("normalizedValue", &Slider::normalizedValue, &Slider::setNormalizedValue)
      .field("onValueChanged", &Slider::onValueChanged)
      .role(FieldRole::ValueNotification)
      .op("setValueWithoutNotify", &Slider::setValueWithoutNotify, {"value"});
}

void Slider::onCreate() {
  // Set before the call below, because set limits the value and updateVisuals does its work only
  // once this is true.
  created_ = true;
  set(value_, false);
}

void Slider::onEnable() {
  // The base method lists the control for arrow key navigation.
  Selectable::onEnable();
  updateVisuals();
}

float Slider::clampValue(float v) const {
  // The range may be given backwards, with minValue above maxValue, but std::clamp needs its
  // bounds in order.
  float lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = std::clamp(v, lo, hi);
  return whole_ ? std::round(v) : v;
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero.
  if (min_ == max_) return 0;
  // Also holds for a backwards range: value 4 from 10 to 0 gives -6 / -10 = 0.6. The clamp matters
  // before creation, when the value may still lie outside the range.
  return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

// Passing the old value through set again fits it to the new range: a value of 3 becomes 5 when
// the minimum rises to 5. No notification is sent before creation.
Result<void> Slider::setMinValue(float v) {
  if (auto r = finiteOr(v, "minValue"); !r) return r;
  min_ = v;
  set(value_, created_);
  return {};
}

Result<void> Slider::setMaxValue(float v) {
  if (auto r = finiteOr(v, "maxValue"); !r) return r;
  max_ = v;
  set(value_, created_);
  return {};
}

void Slider::setWholeNumbers(bool v) {
  whole_ = v;
  set(value_, created_);
}

void Slider::setDirection(SliderDirection d) {
  direction_ = d;
  updateVisuals();
}

Result<void> Slider::setValue(float v) {
  if (auto r = finiteOr(v, "value"); !r) return r;
  set(v, created_);
  return {};
}

// With whole numbers the share read back can differ: 0.4 of 0 to 3 is 1.2, stored as 1, which
// reads as 0.333.
Result<void> Slider::setNormalizedValue(float v) {
  if (auto r = finiteOr(v, "normalizedValue"); !r) return r;
  set(min_ + (max_ - min_) * std::clamp(v, 0.0f, 1.0f), created_);
  return {};
}

// A value that is not finite is dropped without an error, unlike in setValue.
void Slider::setValueWithoutNotify(float v) {
  if (std::isfinite(v)) set(v, false);
}

void Slider::set(float v, bool notify) {
  // Before the slider is created, content may set the range after the value: keep it as
  // written and bring it into the range on creation.
  float next = created_ ? clampValue(v) : v;
  if (next == value_) {
    // The visuals can change though the value does not: 5 is halfway along 0 to 10 but a quarter
    // along 0 to 20.
    updateVisuals();
    return;
  }
  // Stored before the notification, so a callback reads the new value, and one that sets the same
  // value again ends at the check above.
  value_ = next;
  updateVisuals();
  if (notify) onValueChanged.invoke(sceneObject().path() + "#Slider.onValueChanged", Value(value_));
}

bool Slider::reversed() const {
  return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

int Slider::axis() const {
  return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft
             ? 0
             : 1;
}

void Slider::updateVisuals() {
  if (!created_) return;
  float n = normalizedValue();
  int a = axis();
  auto along = [a](Vector2& v) -> float& { return a == 0 ? v.x : v.y; };
  if (RectTransform* fill = fillRect.get()) {
    // Only the anchors along the slider's axis change. At a share of 0.25 the fill spans 0 to
    // 0.25, or 0.75 to 1 when reversed.
    Vector2 lo = fill->anchorMin(), hi = fill->anchorMax();
    along(lo) = reversed() ? 1 - n : 0;
    along(hi) = reversed() ? 1 : n;
    fill->setAnchorMin(lo);
    fill->setAnchorMax(hi);
    fill->applyPlacement();
  }
  if (RectTransform* handle = handleRect.get()) {
    Vector2 lo = handle->anchorMin(), hi = handle->anchorMax();
    // Both anchors meet at one point, so the handle moves along the axis without being stretched.
    along(lo) = along(hi) = reversed() ? 1 - n : n;
    handle->setAnchorMin(lo);
    handle->setAnchorMax(hi);
    handle->applyPlacement();
  }
}

// The handle's anchors are fractions of its parent, so measuring the pointer against that parent
// gives the same share that updateVisuals uses.
RectTransform* Slider::dragArea() const {
  auto parentRect = [](RectTransform* rt) -> RectTransform* {
    SceneObject* p = rt ? rt->sceneObject().parent() : nullptr;
    return p ? p->getComponent<RectTransform>() : nullptr;
  };
  if (RectTransform* r = parentRect(handleRect.get())) return r;
  if (RectTransform* r = parentRect(fillRect.get())) return r;
  return getComponent<RectTransform>();
}

void Slider::updateFromPointer(Vector2 screenPoint) {
  RectTransform* area = dragArea();
  if (!area) return;
  Rect r = screenRect(*area);
  int a = axis();
  float size = a == 0 ? r.width : r.height;
  // An area with no extent along the axis cannot give a share, so the value stays.
  if (!(size > 0)) return;
  // With the area starting at 100 and 200 wide, a pointer at 160 and a grab offset of 10 give 50,
  // a share of 0.25.
  float at = (a == 0 ? screenPoint.x - r.x : screenPoint.y - r.y) - grabOffset_;
  float n = std::clamp(at / size, 0.0f, 1.0f);
  (void)setNormalizedValue(reversed() ? 1 - n : n);  // n is finite
}

void Slider::onPointerDown(PointerEventData& event) {
  // Runs before the button test, so a press with another button can still select the slider.
  Selectable::onPointerDown(event);
  if (!isInteractable() || event.button != PointerButton::Left) return;
  // Clears the offset of an earlier press, which would otherwise shift this one.
  grabOffset_ = 0;
  RectTransform* handle = handleRect.get();
  if (handle && handle->containsScreenPoint(event.position)) {
    Rect h = screenRect(*handle);
    // Pressing the handle leaves the value alone and remembers the distance to its centre, so it
    // does not jump: centre 150 pressed at 155 gives 5. A press elsewhere moves the value to the
    // pointer.
    grabOffset_ = axis() == 0 ? event.position.x - h.center().x : event.position.y - h.center().y;
  } else {
    updateFromPointer(event.position);
  }
}

void Slider::onInitializePotentialDrag(PointerEventData& event) {
  // Without a threshold the handle follows the pointer from its first movement.
  event.useDragThreshold = false;
}

void Slider::onDrag(PointerEventData& event) {
  if (!isInteractable() || event.button != PointerButton::Left) return;
  updateFromPointer(event.position);
}

void Slider::onMove(SelectionEventData& event) {
  bool horizontal =
      event.moveDirection == MoveDirection::Left || event.moveDirection == MoveDirection::Right;
  // Keys across the axis navigate as in the base class. Keys along it are used up below even at
  // the end of the range, so they do not move the selection away.
  if (!isInteractable() || horizontal != (axis() == 0)) return Selectable::onMove(event);
  bool increase =
      event.moveDirection == MoveDirection::Right || event.moveDirection == MoveDirection::Up;
  // On a RightToLeft slider, Left therefore raises the value.
  if (reversed()) increase = !increase;
  // A range of 0 to 5 moves by 0.5 per key press.
  float step = whole_ ? 1 : (max_ - min_) * 0.1f;
  (void)setValue(value_ + (increase ? step : -step));  // finite: the range is
  event.use();
}

}  // namespace adv
