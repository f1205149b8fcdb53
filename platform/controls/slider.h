#pragma once
// A slider: a selectable control holding a value between minValue and maxValue (whole
// numbers only if wholeNumbers), shown by a handle and a fill along its direction. The
// pointer sets the value by pressing and dragging over the handle's area (the handle's
// parent rectangle; else the fill's parent; else the slider's own), keeping the offset at
// which it grabbed the handle; the arrow keys along its axis step the value (by 1 with whole
// numbers, else a tenth of the range), the others navigate. onValueChanged calls get the
// new value (float) on every change.
//
// Direction: LeftToRight and BottomToTop put minValue at the left or bottom;
// RightToLeft and TopToBottom reverse it.
#include "platform/scene_files/call_list.h"
#include "platform/ui/rect_transform.h"
#include "platform/controls/selectable.h"

namespace adv {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

template <>
struct EnumTraits<SliderDirection> {
  static const EnumInfo& info() {
    static const EnumInfo i = enumInfo<SliderDirection>(
        "SliderDirection", {{"LeftToRight", SliderDirection::LeftToRight},
                            {"RightToLeft", SliderDirection::RightToLeft},
                            {"BottomToTop", SliderDirection::BottomToTop},
                            {"TopToBottom", SliderDirection::TopToBottom}});
    return i;
  }
};

class Slider : public Selectable,
               public InitializePotentialDragHandler,
               public DragHandler {
  ADV_COMPONENT(Slider, "Slider")
 public:
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  CallList onValueChanged;  // each call gets the new value (float)

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  bool wholeNumbers() const { return whole_; }
  SliderDirection direction() const { return direction_; }
  float value() const { return value_; }
  // The value's place in the range, 0 to 1 (0 when the range is empty).
  float normalizedValue() const;

  // Setters that can refuse: NaN and infinities are refused. Changing the range or whole
  // numbers brings the value into it (notifying when it changes).
  Result<void> setMinValue(float v);
  Result<void> setMaxValue(float v);
  void setWholeNumbers(bool v);
  void setDirection(SliderDirection d);
  // Clamps to the range, rounds with whole numbers, and notifies when the value changes.
  Result<void> setValue(float v);
  Result<void> setNormalizedValue(float v);
  void setValueWithoutNotify(float v);

  void onCreate() override;
  void onEnable() override;
  void onPointerDown(PointerEventData& event) override;
  void onInitializePotentialDrag(PointerEventData& event) override;
  void onDrag(PointerEventData& event) override;
  void onMove(SelectionEventData& event) override;

  static void reflect(TypeBuilder<Slider>& type);

 private:
  void set(float v, bool notify);
  float clampValue(float v) const;
  bool reversed() const;
  int axis() const;  // 0 horizontal, 1 vertical
  RectTransform* dragArea() const;
  void updateFromPointer(Vector2 screenPoint);
  void updateVisuals();

  float min_ = 0, max_ = 1, value_ = 0;
  bool whole_ = false;
  SliderDirection direction_ = SliderDirection::LeftToRight;
  float grabOffset_ = 0;  // along the axis, in screen pixels
  bool created_ = false;
};

}  // namespace adv
