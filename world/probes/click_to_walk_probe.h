#pragma once
// A direct click-to-walk probe. Every frame it casts a ray through the raw pointer position
// against the default ray-cast layers; in the frame the primary mouse button goes down over a
// hit, it sends the player's navigation agent to the hit point minus `origin`, draws a red
// debug line for that frame and logs the hit point and the destination.
#include <optional>

#include "platform/camera/camera.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/physics/raycast_hit.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

namespace adv {

template <class T>
class TypeBuilder;

class ClickToWalkProbe : public Component {
  ADV_COMPONENT(ClickToWalkProbe, "RayTest")
 public:
  static constexpr float kMaxProbeDistance = 100.0f;

  Ref<SceneObject> navPlayer;
  Ref<Camera> theCamera;
  // Subtracted from the hit point to give the destination.
  Vector3 origin;

  const Ray& lastRay() const { return ray_; }
  const std::optional<RaycastHit>& lastHit() const { return hit_; }

  void onStart() override;
  void onUpdate() override;
  static void reflect(TypeBuilder<ClickToWalkProbe>& type);

 private:
  Ray ray_;
  std::optional<RaycastHit> hit_;
  Ref<NavMeshAgent> agent_;
};

}  // namespace adv
