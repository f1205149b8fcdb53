#pragma once
// Click-to-walk. `click` casts a ray from the (aspect-corrected) pointer into the physics
// world and sends the player's navigation agent to the point hit, or to the origin of the
// object hit when that object is interactive (tagged "up"); that object becomes the clicked
// object. Every frame, once the agent has come to rest within `enterDistance` of the clicked
// object, the object's state machines receive "quit", once per arrival.
//
// `click2` treats the component's own interface rectangle as a map of the ground sitting in
// the top-right corner of the screen, and sends the agent to the ground point under the
// pointer (the ground is taken to be centred on the world origin).
//
// The arrival is reported once: the flag it sets is cleared only by a frame that finds no
// clicked object (after a click on anything that is not interactive, or after content sets
// `clickObject` to none).
#include <optional>

#include "platform/camera/camera.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/raycast_hit.h"
#include "platform/scene/component.h"
#include "platform/sprites/mesh_renderer.h"
#include "platform/ui/rect_transform.h"
#include "world/screen_point_correction.h"

namespace adv {

template <class T>
class TypeBuilder;

class PointerEventData;

class MapClicker : public Component {
  ADV_COMPONENT(MapClicker, "MapClicker")
 public:
  static constexpr std::string_view kInteractiveTag = "up";
  static constexpr std::string_view kArrivalEvent = "quit";
  static constexpr float kMaxClickDistance = 100.0f;
  static constexpr float kDebugLineSeconds = 500.0f;

  bool debug = false;
  Ref<Camera> theCamera;
  Ref<Camera> projector;  // for scene content; not read here
  Ref<MeshRenderer> ground;
  Ref<SceneObject> navPlayer;
  LayerMask layerMask;
  Ref<SceneObject> clickObject;
  float enterDistance = 0.8f;
  float distance = 0;

  // A click on the world at the current pointer position.
  void click();
  // A click on the map rectangle at the current pointer position; the event is not read.
  void click2(const PointerEventData& event);

  // Whether the arrival at the current clicked object has been reported.
  bool arrivalReported() const { return action_; }
  // The ray and hit of the last click (no hit when it missed).
  const Ray& lastRay() const { return ray_; }
  const std::optional<RaycastHit>& lastHit() const { return hit_; }

  void onStart() override;
  void onUpdate() override;
  static void reflect(TypeBuilder<MapClicker>& type);

 private:
  Ref<RectTransform> rectT_;
  std::optional<RaycastHit> hit_;
  Ray ray_;
  Ref<NavMeshAgent> agent_;
  float bili_ = kReferenceAspect;
  bool action_ = false;
};

}  // namespace adv
