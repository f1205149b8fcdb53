#pragma once
// Delivery of pointer events to the handler components of scene objects.
//
// A component takes an event of a kind when it implements that kind's handler interface, is
// enabled, its object is active in the hierarchy and neither is being destroyed, and (if it
// is a PointerEventFilter) it says it handles the kind. Handlers may destroy, deactivate or
// disable anything: each one is checked again just before it is called. An exception out of
// a handler is logged as an error and the others still run.
#include "platform/events/pointer_handlers.h"

namespace adv {

class Component;
class PointerEventData;
class SceneObject;

// Whether the object or one of its ancestors has been asked to be destroyed.
bool beingDestroyed(const SceneObject& object);

bool takesPointerEvent(const Component& component, PointerEventKind kind);
bool hasPointerHandler(const SceneObject& object, PointerEventKind kind);

// The object itself or its nearest ancestor with a handler of the kind, or nullptr.
SceneObject* pointerEventHandler(SceneObject* from, PointerEventKind kind);

// Sends the event to every handler of the kind on the object (clearing `used` first); true
// when there was at least one.
bool sendPointerEvent(SceneObject& target, PointerEventKind kind, PointerEventData& event);

// Sends the event to pointerEventHandler(from, kind); returns that object, or nullptr.
SceneObject* sendPointerEventUpwards(SceneObject* from, PointerEventKind kind,
                                     PointerEventData& event);

}  // namespace adv
