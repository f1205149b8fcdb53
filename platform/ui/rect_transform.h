#pragma once
// The rectangle of an interface element, in the anchored-rectangle model, in canvas units
// (screen pixels on an overlay canvas).
//
//   - The parent rectangle is the parent's RectTransform rectangle; for an element whose
//     parent has none, it is the canvas (or, outside every canvas, the screen) centred on
//     the parent's origin.
//   - The anchors are fractions of the parent rectangle: anchorMin and anchorMax mark where
//     the element's lower-left and upper-right corners are pinned; equal anchors pin a point.
//   - The element's size is the span between its anchors plus sizeDelta; the pivot is the
//     fraction of its own rectangle around which it is placed, turned and scaled.
//   - anchoredPosition is the pivot's offset from the anchor reference point, the point
//     between the anchors at the pivot's fractions.
//
// The rectangle places its object: the transform's local x and y follow the anchored
// position (z, rotation and scale are the transform's own). A transform moved directly
// stays where it was put and the anchored position follows from it, so code that sets an
// element's position in the world and code that sets its anchored position agree. Placement is
// brought up to date by the event system at the start of each update phase, by setAnchoredPosition
// and by the calls that read the element's place in the world (worldCorners, containsScreenPoint).
//
// Content sets all five values through the record field "rect" (the object's "rect" in a
// scene file); values left out keep what they were.
//
// When a placement finds the rectangle's size changed since the last one (its own fields or
// its parent's size), the RectDimensionsListener components on its object hear of it.
#include <array>
#include <optional>
#include <string_view>

#include "platform/math/math.h"
#include "platform/scene/component.h"
#include "platform/ui/placement_inputs.h"

namespace adv {

template <class T>
class TypeBuilder;

// A component told when its object's rectangle changes size, at the placement that finds
// the change (not at the first placement, which only takes the size in).
class RectDimensionsListener {
 public:
  virtual ~RectDimensionsListener() = default;
  virtual void onRectTransformDimensionsChange() = 0;
};

// The five values of a rectangle, as content reads and writes them.
struct RectLayout {
  static constexpr std::string_view kRecordName = "RectLayout";
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 sizeDelta{100, 100};
  Vector2 anchoredPosition;

  template <class B>
  static void reflect(B& b) {
    b.field("anchorMin", &RectLayout::anchorMin);
    b.field("anchorMax", &RectLayout::anchorMax);
    b.field("pivot", &RectLayout::pivot);
    b.field("sizeDelta", &RectLayout::sizeDelta);
    b.field("anchoredPosition", &RectLayout::anchoredPosition);
  }
};

class RectTransform : public Component {
  ADV_COMPONENT(RectTransform, "RectTransform")
 public:
  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  // The new value shows at the next placement, as a change of the anchored position does.
  void setAnchorMin(Vector2 v) { change(anchorMin_, v); }
  void setAnchorMax(Vector2 v) { change(anchorMax_, v); }
  void setPivot(Vector2 v) { change(pivot_, v); }
  void setSizeDelta(Vector2 v) { change(sizeDelta_, v); }

  // Counts every change to any element's anchors, pivot, size or anchored position made
  // through the setters (main thread only).
  static uint64_t fieldsStamp() { return fieldsStamp_; }

  Vector2 anchoredPosition() const;
  void setAnchoredPosition(Vector2 position);

  RectLayout layout() const;
  void setLayout(const RectLayout& layout);

  static void reflect(TypeBuilder<RectTransform>& type);

  // The element's rectangle in its own local space (the pivot at the origin). On the object
  // of an overlay canvas it is the whole canvas, whatever the fields say.
  Rect rect() const;
  // The rectangle the anchors refer to, in the parent's local space.
  Rect parentRect() const;
  // Corners in the object's local space and in the world: bottom-left, top-left, top-right,
  // bottom-right.
  std::array<Vector3, 4> localCorners() const;
  std::array<Vector3, 4> worldCorners();

  // Whether a point of the screen falls inside the element as an overlay canvas draws it
  // (the screen seen straight on, world units are pixels). An element turned edge-on to
  // the screen contains nothing. `worldPoint`, when given, receives where the point meets
  // the element's plane.
  bool containsScreenPoint(Vector2 screenPoint, Vector3* worldPoint = nullptr);
  // The same without placing the hierarchy first (for callers that have just placed it).
  bool containsScreenPointAsPlaced(Vector2 screenPoint, Vector3* worldPoint = nullptr) const;
  // Where a point of the screen meets the element's plane, in the element's local space
  // (the pivot at the origin), inside the rectangle or not; none when the element is
  // edge-on to the screen or the point is not finite.
  std::optional<Vector2> screenPointToLocal(Vector2 screenPoint, Vector3* worldPoint = nullptr);
  std::optional<Vector2> screenPointToLocalAsPlaced(Vector2 screenPoint,
                                                    Vector3* worldPoint = nullptr) const;

  // Writes the placement into the transform (and first adopts a move made to the transform
  // directly). placeInHierarchy does the same for every rectangle and canvas above first.
  void applyPlacement();
  void placeInHierarchy();

 private:
  Vector2 anchorReference() const { return anchorReferenceIn(parentRect()); }
  Vector2 anchorReferenceIn(Rect parent) const;
  Rect rectIn(Rect parent) const;
  // Remembers the size placed now and tells the listeners when it differs from the last.
  void noteSize(Vector2 size);
  // Sets a field and counts the change (bitwise, so that a NaN set again is no change).
  void change(Vector2& field, Vector2 value);
  static inline uint64_t fieldsStamp_ = 1;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
  Vector2 anchoredPosition_;
  Vector2 placedAt_;     // the local x and y last written into the transform
  bool placed_ = false;  // nothing written yet: the first placement takes over
  Vector2 placedSize_;
  bool sizeKnown_ = false;
  // The rectangle last worked out, and the placement of the chain from the root last made,
  // with what each was worked out from.
  mutable Rect rect_;
  mutable PlacementInputs rectFrom_{PlacementInputs::Reads::Rects};
  // The element's plane in the world as a screen point is met with it, kept while no
  // transform's local values and no parent change (the placement and hierarchy stamps).
  struct Plane {
    Vector3 origin, ax, ay, n;  // the origin, the local x and y axes, their normal
    float xx = 0, xy = 0, yy = 0, det = 0;
    bool edgeOn = true, degenerate = true;
  };
  const Plane& plane() const;
  mutable Plane plane_;
  mutable uint64_t planeAtPlacement_ = 0, planeAtHierarchy_ = 0;
  PlacementInputs chainPlacedFrom_{PlacementInputs::Reads::Placement};
};

// The rectangle of the screen as a canvas sees it: the screen's size around its centre.
Rect screenCanvasRect(const SceneObject& anyObject);

}  // namespace adv
