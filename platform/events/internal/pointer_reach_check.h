#pragma once
// Warnings at load for objects that take pointer events no pointer can bring them.
//
// An object takes pointer events when one of its components handles a pointer event kind
// (PointerEventBindings with calls, the pointer proxies, any handler component), is enabled
// and its object is active. Such an object is
// - an interface element when it has a RectTransform: hit only by the interface ray cast,
//   which needs a Canvas on the element or above it, and a graphic with raycastTarget on the
//   element or under it (a hit on a child reaches the handler above it);
// - otherwise a scene object: hit only by the physics ray cast from the camera tagged
//   "MainCamera", which needs a collider on the object or under it.
// Each object that cannot be reached gets one warning naming it and why.
namespace adv {

class Scene;

// The load check (TypeRegistry::addLoadCheck).
void warnOfUnreachablePointerHandlers(Scene& scene);

}  // namespace adv
