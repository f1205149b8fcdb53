#pragma once
// Pointer ray casts against interface elements: the graphics that catch ray casts on the
// enabled root canvases, topmost first (higher canvas sorting order, then the later canvas
// in the scene; within a canvas, later siblings and deeper children). A point outside the
// screen hits nothing. Places the elements of those canvases first (Canvas::placeElements).
#include <cstdint>
#include <vector>

#include "platform/events/raycast_result.h"
#include "platform/math/vector.h"
#include "platform/scene/object.h"

namespace adv {

class Canvas;
class Scene;

// The live root canvases in drawing order, bottom first, worked out in buffers that are
// kept from one call to the next. `canvases` may hold gone, disabled and nested canvases.
class CanvasOrder {
 public:
  const std::vector<Canvas*>& compute(const std::vector<Ref<Canvas>>& canvases);
  // What the last compute gave.
  const std::vector<Canvas*>& canvases() const { return ordered_; }

 private:
  struct Entry {
    Canvas* canvas;
    uint32_t keyStart, keyLength;  // its place in scene order: sibling indices in keys_
    uint32_t position;             // in `canvases`: ties keep that order
  };
  std::vector<Entry> entries_;
  std::vector<int> keys_;
  std::vector<Canvas*> ordered_;
};

// Appends the hits on `ordered` (root canvases bottom first, as CanvasOrder gives them) to
// `out`; `scratch` is a buffer the caller keeps.
void raycastInterface(Scene& scene, const std::vector<Canvas*>& ordered, Vector2 screenPoint,
                      std::vector<RaycastResult>& out, std::vector<RaycastResult>& scratch);

}  // namespace adv
