#pragma once
// A hint image that follows the pointer and lights up while the pointer is over an
// interactive object (tagged "up"). Every frame the component's own object is moved under the
// pointer at depth 95, and a ray through the aspect-corrected pointer position is cast against
// `layerMask`: a hit on an interactive object switches `pic` on, a hit on anything else
// switches it off, and a miss leaves it as it is.
#include <optional>
#include <string_view>

#include "platform/camera/camera.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/raycast_hit.h"
#include "platform/scene/component.h"
#include "platform/ui/image.h"
#include "world/screen_point_correction.h"

namespace adv {

template <class T>
class TypeBuilder;

class EnterHint : public Component {
  ADV_COMPONENT(EnterHint, "EnterHint")
 public:
  static constexpr std::string_view kInteractiveTag = "up";
  static constexpr float kHintDepth = 95.0f;
  static constexpr float kMaxHoverDistance = 100.0f;

  Ref<Camera> theCamera;
  LayerMask layerMask;
  Ref<Image> pic;

  // The ray and the hit of the last frame (no hit when it missed).
  const Ray& lastRay() const { return ray_; }
  const std::optional<RaycastHit>& lastHit() const { return hit_; }

  void onUpdate() override;
  static void reflect(TypeBuilder<EnterHint>& type);

 private:
  Ray ray_;
  float bili_ = kReferenceAspect;
  std::optional<RaycastHit> hit_;
};

}  // namespace adv
