#pragma once
// A scroll view: a `content` rectangle moved behind a `viewport` (its own rectangle when
// none is set) by dragging, the wheel and inertia.
//
// Positions: the normalised position on an axis is 0 when the content's left (bottom)
// edge meets the viewport's, 1 when its right (top) edge does; vertically 1 is the top.
// Content smaller than the viewport counts as the viewport's size, grown around its pivot.
//
// Movement: Unrestricted lets the content go anywhere; Clamped keeps it inside the
// viewport's span; Elastic lets a drag pull it past the edges against a growing resistance,
// and springs it back (in about `elasticity` seconds) once released. With `inertia` the
// content keeps the drag's velocity after release, slowed to `decelerationRate` of it each
// second. The wheel moves it by `scrollSensitivity` pixels per notch (up: toward the top).
// Movement runs in the after-update phase, on real time.
//
// Its drag handlers may be called by another component with the pointer event that
// component received, to hand a drag that began on an item over to the list.
//
// The content is moved in canvas units: the view assumes unturned, unscaled elements, as an
// overlay canvas has them.
#include "platform/events/pointer_handlers.h"
#include "platform/math/math.h"
#include "platform/reflect/value_codec.h"
#include "platform/scene/component.h"

namespace adv {

template <class T>
class TypeBuilder;
class RectTransform;

enum class ScrollMovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

template <>
struct EnumTraits<ScrollMovementType> {
  static const EnumInfo& info() {
    static const EnumInfo i = enumInfo<ScrollMovementType>(
        "ScrollMovementType", {{"Unrestricted", ScrollMovementType::Unrestricted},
                               {"Elastic", ScrollMovementType::Elastic},
                               {"Clamped", ScrollMovementType::Clamped}});
    return i;
  }
};

class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
  ADV_COMPONENT(ScrollRect, "ScrollRect")
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // none: the scroll view's own rectangle
  bool horizontal = true;
  bool vertical = true;
  ScrollMovementType movementType = ScrollMovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  float scrollSensitivity = 1.0f;
  Vector2 velocity;  // canvas units per second

  bool dragging() const { return dragging_; }

  Vector2 normalizedPosition();
  void setNormalizedPosition(Vector2 position);
  float horizontalNormalizedPosition() { return normalizedPosition(0); }
  float verticalNormalizedPosition() { return normalizedPosition(1); }
  void setHorizontalNormalizedPosition(float v) { setNormalizedPosition(v, 0); }
  void setVerticalNormalizedPosition(float v) { setNormalizedPosition(v, 1); }
  void stopMovement() { velocity = {}; }

  void onInitializePotentialDrag(PointerEventData& event) override;
  void onBeginDrag(PointerEventData& event) override;
  void onDrag(PointerEventData& event) override;
  void onEndDrag(PointerEventData& event) override;
  void onScroll(PointerEventData& event) override;

  void onEnable() override;
  void onDisable() override;
  void onAfterUpdate() override;

  static void reflect(TypeBuilder<ScrollRect>& type);

 private:
  struct Bounds2 {
    Vector2 min, max;
    Vector2 size() const { return max - min; }
  };
  bool ready() const;
  bool axisOn(int axis) const { return axis == 0 ? horizontal : vertical; }
  void updateBounds();
  // How far the content, moved by `delta`, must go back to stay inside the view.
  Vector2 calculateOffset(Vector2 delta) const;
  void setContentPosition(Vector2 anchored);
  float normalizedPosition(int axis);
  void setNormalizedPosition(float value, int axis);

  Bounds2 view_, content_;
  Vector2 pointerStart_, contentStart_, prevPosition_;
  bool dragging_ = false;
};

}  // namespace adv
