#pragma once
// A canvas: the surface interface elements are drawn on. A root canvas (one with no enabled
// canvas above it) is an overlay over the whole screen: canvas units are screen pixels
// (scale factor 1), and the canvas places its object at the centre of the screen, unturned
// and unscaled, so that the world position of an element below it is its screen position.
//
// Root canvases are drawn in order of `sortingOrder` (higher on top); at equal orders the
// one later in the scene is on top. Within a canvas, later siblings and deeper children are
// drawn over earlier ones. A canvas below another canvas draws as part of its root canvas.
#include "platform/camera/camera.h"
#include "platform/math/math.h"
#include "platform/scene/component.h"
#include "platform/ui/placement_inputs.h"

namespace adv {

template <class T>
class TypeBuilder;

class Canvas : public Component {
  ADV_COMPONENT(Canvas, "Canvas")
 public:
  int sortingOrder = 0;
  // The camera the canvas is seen through. An overlay canvas covers the screen whichever
  // camera is set, so the field only records it for the code that asks.
  Ref<Camera> worldCamera;

  static constexpr float scaleFactor() { return 1.0f; }

  bool isRootCanvas() const;
  // The canvas's rectangle in its object's local space: the screen's size around the origin.
  Rect rect() const;
  // Places a root canvas's object over the screen; does nothing for a nested canvas.
  void applyPlacement();
  // Places the canvas and every element below it, parents first. The elements are placed
  // again only when something they are placed from has changed since the last time.
  void placeElements();

  void onEnable() override;
  void onDisable() override;

  static void reflect(TypeBuilder<Canvas>& type);

 private:
  // What the canvas's own placement and its elements' were last made from.
  PlacementInputs placedFrom_{PlacementInputs::Reads::Placement};
  PlacementInputs elementsPlacedFrom_{PlacementInputs::Reads::ElementPlacement};
};

// The enabled root canvas an object is drawn on (the object's own or an ancestor's), or
// nullptr when it lies outside every canvas.
Canvas* rootCanvasOf(const SceneObject& object);

}  // namespace adv
