/*
 * Finds what a pointer could hit by casting rays at sample points and naming the front hit of
 * each. samplePoints proposes the grid points first and the centres after, pointerOffers drops
 * those off screen or hitting nothing, and a count per target name limits repeats. The random
 * generator is used only for the grid, in a fixed order of draws. textFieldSelected stands apart
 * and reads the event system's selection.
 */
#include "platform/explore/pointer_offers.h"

#include <algorithm>
#include <map>

#include "platform/camera/camera.h"
#include "platform/camera/main_camera.h"
#include "platform/controls/input_field.h"
#include "platform/controls/scroll_rect.h"
#include "platform/core/random.h"
#include "platform/events/event_system.h"
#include "platform/events/scene_raycast.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/sphere_collider.h"
#include "platform/scene/scene.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace adv {
namespace {

constexpr int kColumns = 10, kRows = 6;
constexpr size_t kPointsPerTarget = 2;

// The points worth a ray cast: a grid over the screen, each point moved at random within
// its grid cell, then the centres of the elements and colliders.
std::vector<Vector2> samplePoints(Scene& scene, Random& random) {
  const float w = static_cast<float>(scene.screen().width);
  const float h = static_cast<float>(scene.screen().height);
  // On a screen 1920 wide each of the 10 columns spans 192 pixels, so column 3 lands between 576
  // and 768. The braces below draw x before y, which keeps the points repeatable for a given
  // generator.
  std::vector<Vector2> points;
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column)
      points.push_back(
          {(column + random.value()) * w / kColumns, (row + random.value()) * h / kRows});
  Camera* camera = mainCamera(scene);
  scene.forEachObject([&](SceneObject& o) {
    if (!o.activeInHierarchy()) return;
    for (Graphic* g : o.getComponents<Graphic>()) {
      if (!g->catchesRaycasts()) continue;
      if (auto* rect = o.getComponent<RectTransform>()) {
        auto corners = rect->worldCorners();
        // Corners 0 and 2 are opposite, so their midpoint is the centre even of a rotated
        // rectangle.
        points.push_back({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
      }
      // One centre per object is enough, as its graphics share the rectangle.
      break;
    }
    // Without a main camera colliders get no centre points, though grid points are still cast.
    if (!camera) return;
    for (Collider* c : o.getComponents<Collider>()) {
      if (!c->isActiveAndEnabled()) continue;
      // The middle of a box or a sphere, which may sit off the object's origin (a door's
      // origin at its foot).
      Vector3 local;
      if (auto* box = dynamic_cast<BoxCollider*>(c)) local = box->center;
      if (auto* sphere = dynamic_cast<SphereCollider*>(c)) local = sphere->center;
      Vector3 screen = camera->worldToScreenPoint(o.transform().transformPoint(local));
      // A point behind the camera also projects to some x and y; the depth test keeps it out.
      if (screen.z > 0) points.push_back({screen.x, screen.y});
      break;
    }
  });
  return points;
}

// The far edges are excluded: at width 1920, x = 1920 is already off screen.
bool onScreen(const Scene& scene, Vector2 p) {
  return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(scene.screen().width) &&
         p.y < static_cast<float>(scene.screen().height);
}

}  // namespace

std::vector<PointerOffer> pointerOffers(Scene& scene, Random& random) {
  std::vector<PointerOffer> offers;
  std::map<std::string, size_t> perTarget;
  EventSystem* events = scene.findService<EventSystem>();
  std::vector<RaycastResult> hits;
  std::vector<RaycastHit> scratch;
  for (Vector2 p : samplePoints(scene, random)) {
    if (!onScreen(scene, p)) continue;
    hits.clear();
    // Without an event system the scene has no canvas: only colliders can be hit.
    if (events)
      hits = events->raycastAll(p);
    else
      raycastSceneObjects(scene, p, hits, scratch);
    // Only the front hit decides; when it isn't valid the point is dropped, not passed on to the
    // next hit.
    if (hits.empty() || !hits.front().isValid()) continue;
    const RaycastResult& first = hits.front();
    PointerOffer offer{p, first.object->path()};
    offer.overObject = first.source == RaycastSource::Physics;
    if (first.source == RaycastSource::Interface) {
      offer.inList = first.object->getComponentInParent<ScrollRect>() != nullptr;
      // An element in front doesn't hide the collider from the offer: the first valid physics hit
      // is added to the name, as in "/Panel > /Door".
      auto behind = std::find_if(hits.begin(), hits.end(), [](const RaycastResult& r) {
        return r.source == RaycastSource::Physics && r.isValid();
      });
      if (behind != hits.end()) {
        offer.target += " > " + behind->object->path();
        offer.overObject = true;
      }
    }
    // The count is read before it is raised, so 0 and 1 pass and the third point is dropped. The
    // combined name is the key, so one panel over two doors gets two points for each. Grid points
    // come first and may use up the places before a centre is seen.
    if (perTarget[offer.target]++ >= kPointsPerTarget) continue;
    offers.push_back(std::move(offer));
  }
  return offers;
}

bool textFieldSelected(Scene& scene) {
  EventSystem* events = scene.findService<EventSystem>();
  SceneObject* selected = events ? events->currentSelected() : nullptr;
  if (!selected) return false;
  auto* field = selected->getComponent<InputField>();
  // Being selected isn't enough; the field must also have focus.
  return field && field->isFocused();
}

}  // namespace adv
