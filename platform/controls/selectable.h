#pragma once
// A control the player can select and use: the base of Button, Toggle, Slider and
// InputField. It is selected when the pointer presses it or keys navigate to it, and only
// while `interactable` (and enabled, on an active object) does it react at all.
//
// Navigation: where an arrow key moves the selection from this control.
//   None        nowhere
//   Horizontal  left and right only, found automatically
//   Vertical    up and down only, found automatically
//   Automatic   all four directions, found automatically
//   Explicit    to selectOnUp / selectOnDown / selectOnLeft / selectOnRight as set
// Found automatically: among the other selectable controls (interactable, with a
// navigation mode other than None), from the point of this control's rectangle edge in the
// direction, the one whose centre lies ahead (positive along the direction) with the
// highest (distance along the direction) / (squared distance): near and straight ahead
// wins over far or off to the side.
#include <vector>

#include "platform/reflect/value_codec.h"
#include "platform/scene/component.h"
#include "platform/events/pointer_handlers.h"
#include "platform/events/selection_handlers.h"

namespace adv {

enum class NavigationMode { None, Horizontal, Vertical, Automatic, Explicit };

template <>
struct EnumTraits<NavigationMode> {
  static const EnumInfo& info() {
    static const EnumInfo i = enumInfo<NavigationMode>(
        "NavigationMode", {{"None", NavigationMode::None},
                           {"Horizontal", NavigationMode::Horizontal},
                           {"Vertical", NavigationMode::Vertical},
                           {"Automatic", NavigationMode::Automatic},
                           {"Explicit", NavigationMode::Explicit}});
    return i;
  }
};

class Selectable;

struct Navigation {
  static constexpr std::string_view kRecordName = "Navigation";
  NavigationMode mode = NavigationMode::Automatic;
  Ref<Selectable> selectOnUp;
  Ref<Selectable> selectOnDown;
  Ref<Selectable> selectOnLeft;
  Ref<Selectable> selectOnRight;

  template <class B>
  static void reflect(B& b) {
    b.field("mode", &Navigation::mode)
        .field("selectOnUp", &Navigation::selectOnUp)
        .field("selectOnDown", &Navigation::selectOnDown)
        .field("selectOnLeft", &Navigation::selectOnLeft)
        .field("selectOnRight", &Navigation::selectOnRight);
  }
};

template <class T>
class TypeBuilder;

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public SelectHandler,
                   public DeselectHandler,
                   public MoveHandler {
  ADV_COMPONENT(Selectable, "Selectable")
 public:
  bool interactable = true;
  Navigation navigation;

  // Interactable, enabled and on an active object.
  bool isInteractable() const { return interactable && isActiveAndEnabled(); }
  bool isSelected() const;
  bool isPointerInside() const { return pointerInside_; }
  // Makes this control the selected object of the scene's event system.
  void select();

  // The neighbour an arrow key moves to (nullptr for none).
  Selectable* findSelectableOnUp() const;
  Selectable* findSelectableOnDown() const;
  Selectable* findSelectableOnLeft() const;
  Selectable* findSelectableOnRight() const;
  // The best automatic neighbour in a direction (x right, y up), whatever the mode.
  Selectable* findSelectable(Vector2 direction) const;

  // The live selectable controls of a scene, in the order they became live.
  static const std::vector<Selectable*>& all(const Scene& scene);

  void onEnable() override;
  void onDisable() override;
  void onPointerDown(PointerEventData& event) override;
  void onPointerEnter(PointerEventData& event) override;
  void onPointerExit(PointerEventData& event) override;
  void onSelect(SelectionEventData& event) override;
  void onDeselect(SelectionEventData& event) override;
  void onMove(SelectionEventData& event) override;

  static void reflect(TypeBuilder<Selectable>& type);

 private:
  Selectable* neighbour(MoveDirection direction) const;
  bool pointerInside_ = false;
};

}  // namespace adv
