#pragma once
// Pointer ray casts against interface elements: the graphics that catch ray casts on the
// enabled root canvases, topmost first (higher canvas sorting order, then the later canvas
// in the scene; within a canvas, later siblings and deeper children). A point outside the
// screen hits nothing. Places the elements of those canvases first (Canvas::placeElements).
#include <vector>

#include "platform/math/vector.h"
#include "platform/scene/object.h"
#include "platform/ui/raycast_result.h"

namespace adv {

class Canvas;
class Scene;

// Appends the hits to `out`. `canvases` may hold gone, disabled and nested canvases; only
// the live root ones are cast against.
void raycastInterface(Scene& scene, const std::vector<Ref<Canvas>>& canvases, Vector2 screenPoint,
                      std::vector<RaycastResult>& out);

// Root canvases in drawing order, bottom first; the second form fills `out`, reusing its
// room.
std::vector<Canvas*> canvasesInDrawingOrder(const std::vector<Ref<Canvas>>& canvases);
void canvasesInDrawingOrder(const std::vector<Ref<Canvas>>& canvases, std::vector<Canvas*>& out);

}  // namespace adv
