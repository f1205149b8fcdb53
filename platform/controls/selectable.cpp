/*
 * Keeps a list of the enabled selectable controls of each scene and moves the selection between
 * them. onEnable and onDisable maintain the list, and findSelectable searches it. A move event
 * goes through onMove to neighbour, which follows an explicit reference or starts that search, and
 * then select hands the chosen object to the scene's EventSystem. The selection itself is held
 * there, not in the control.
 */
#include "platform/controls/selectable.h"

#include <algorithm>
#include <cmath>

#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"
#include "platform/events/event_system.h"
#include "platform/ui/rect_transform.h"

namespace adv {
namespace {

// The scene's live selectable controls.
struct SelectableList : SceneService {
  explicit SelectableList(Scene&) {}
  // Plain pointers that own nothing. onDisable takes a control out, so a subclass overriding
  // onEnable or onDisable has to call the base method too.
  std::vector<Selectable*> items;
};

// Where a control is, in the world: its rectangle's centre, and the point of its edge in a
// direction (the direction's line from the centre leaving the rectangle).
struct Placement {
  Vector2 centre;
  Vector2 halfSize;
};

Placement placementOf(const Selectable& s) {
  if (auto* rt = s.getComponent<RectTransform>()) {
    // Taking the extremes of the four corners gives a turned element its upright bounding box.
    // Corners from (10, 20) to (30, 60) give centre (20, 40) and half size (10, 20).
    auto c = rt->worldCorners();
    Vector2 lo{std::min({c[0].x, c[1].x, c[2].x, c[3].x}), std::min({c[0].y, c[1].y, c[2].y, c[3].y})};
    Vector2 hi{std::max({c[0].x, c[1].x, c[2].x, c[3].x}), std::max({c[0].y, c[1].y, c[2].y, c[3].y})};
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
  }
  // Without a rectangle the control counts as a point.
  Vector3 p = s.transform().position();
  return {{p.x, p.y}, {}};
}

Vector2 edgePoint(const Placement& p, Vector2 dir) {
  // Scale the direction so that its larger component reaches the edge.
  float sx = dir.x != 0 ? p.halfSize.x / std::fabs(dir.x) : INFINITY;
  float sy = dir.y != 0 ? p.halfSize.y / std::fabs(dir.y) : INFINITY;
  // The smaller scale is the edge met first: half size (50, 10) and direction (0.6, 0.8) give 83.3
  // and 12.5, so the line leaves through the top at (7.5, 10) from the centre.
  float s = std::min(sx, sy);
  // A zero direction leaves both scales infinite; the centre is used then.
  if (!std::isfinite(s)) s = 0;
  return p.centre + dir * s;
}

Vector2 directionOf(MoveDirection d) {
  switch (d) {
    case MoveDirection::Left:
      return {-1, 0};
    case MoveDirection::Up:
      return {0, 1};
    case MoveDirection::Right:
      return {1, 0};
    case MoveDirection::Down:
      return {0, -1};
  }
  return {};
}

}  // namespace

void Selectable::reflect(TypeBuilder<Selectable>& type) {
  type.summary("A control that can be selected: interactable, and where arrow keys lead from it.")
      .field("interactable", &Selectable::interactable)
      .field("navigation", &Selectable::navigation)
      .op("select", &Selectable::select);
}

// Only looks the list up, and returns a shared empty one if the scene has none. The result is the
// live list, so enabling or disabling controls while looping over it disturbs the loop.
const std::vector<Selectable*>& Selectable::all(const Scene& scene) {
  static const std::vector<Selectable*> none;
  auto* list = scene.findService<SelectableList>();
  return list ? list->items : none;
}

void Selectable::onEnable() {
  auto& items = scene().service<SelectableList>().items;
  // The search keeps a control from being listed twice.
  if (std::find(items.begin(), items.end(), this) == items.end()) items.push_back(this);
  EventSystem::of(scene());
}

void Selectable::onDisable() {
  // Leaves the list before the selection is cleared, so a search made in response cannot find this
  // control.
  if (auto* list = scene().findService<SelectableList>()) std::erase(list->items, this);
  pointerInside_ = false;
  if (isSelected()) EventSystem::of(scene()).setSelected(nullptr);
}

bool Selectable::isSelected() const {
  auto* events = scene().findService<EventSystem>();
  // Compares scene objects, not components, so selectables on the same object count as selected
  // together.
  return events && events->currentSelected() == &sceneObject();
}

// Does nothing on a disabled control. `interactable` is not tested here; onPointerDown and
// findSelectable check it themselves.
void Selectable::select() {
  if (!isActiveAndEnabled()) return;
  EventSystem::of(scene()).setSelected(&sceneObject());
}

// A control whose navigation mode is None is not selected by a press.
void Selectable::onPointerDown(PointerEventData&) {
  if (isInteractable() && navigation.mode != NavigationMode::None) select();
}

void Selectable::onPointerEnter(PointerEventData&) {
  pointerInside_ = true;
}

void Selectable::onPointerExit(PointerEventData&) {
  pointerInside_ = false;
}

void Selectable::onSelect(SelectionEventData&) {}
void Selectable::onDeselect(SelectionEventData&) {}

// The event is marked used only when there is a neighbour to go to.
void Selectable::onMove(SelectionEventData& event) {
  if (Selectable* next = neighbour(event.moveDirection)) {
    next->select();
    event.use();
  }
}

Selectable* Selectable::findSelectable(Vector2 dir) const {
  dir = dir.normalized();
  Vector2 from = edgePoint(placementOf(*this), dir);
  Selectable* best = nullptr;
  float bestScore = 0;
  for (Selectable* s : all(scene())) {
    if (s == this || !s->isInteractable() || s->navigation.mode == NavigationMode::None) continue;
    Vector2 v = placementOf(*s).centre - from;
    float along = Vector2::dot(dir, v);
    // Skips controls behind or level with the edge point. It also ensures v is not zero before the
    // division below.
    if (!(along > 0)) continue;
    // Straight ahead at 100 scores 100 / 10000 = 0.01; at 200 ahead, or 100 ahead and 100 aside,
    // the score is 0.005. On equal scores the control listed earlier stays.
    float score = along / Vector2::dot(v, v);
    if (score > bestScore) {
      bestScore = score;
      best = s;
    }
  }
  return best;
}

Selectable* Selectable::neighbour(MoveDirection direction) const {
  NavigationMode mode = navigation.mode;
  bool vertical = direction == MoveDirection::Up || direction == MoveDirection::Down;
  // An explicit reference is returned as it is: an unset one does not fall back to the search, and
  // the target's `interactable` is not checked.
  if (mode == NavigationMode::Explicit) {
    switch (direction) {
      case MoveDirection::Up:
        return navigation.selectOnUp.get();
      case MoveDirection::Down:
        return navigation.selectOnDown.get();
      case MoveDirection::Left:
        return navigation.selectOnLeft.get();
      case MoveDirection::Right:
        return navigation.selectOnRight.get();
    }
  }
  // For example, Horizontal mode with Up compares against Vertical, fails, and gives nullptr, as
  // None does for every direction.
  bool allowed = mode == NavigationMode::Automatic ||
                 (vertical ? mode == NavigationMode::Vertical : mode == NavigationMode::Horizontal);
  return allowed ? findSelectable(directionOf(direction)) : nullptr;
}

// This and the three methods below go through neighbour and so obey the navigation mode, which
// findSelectable ignores.
Selectable* Selectable::findSelectableOnUp() const {
  return neighbour(MoveDirection::Up);
}
Selectable* Selectable::findSelectableOnDown() const {
  return neighbour(MoveDirection::Down);
}
Selectable* Selectable::findSelectableOnLeft() const {
  return neighbour(MoveDirection::Left);
}
Selectable* Selectable::findSelectableOnRight() const {
  return neighbour(MoveDirection::Right);
}

}  // namespace adv
