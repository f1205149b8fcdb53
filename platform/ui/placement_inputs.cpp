/*
 * Collects the change counters and screen size that a remembered result is compared against.
 */
#include "platform/ui/placement_inputs.h"

#include "platform/scene/scene.h"
#include "platform/ui/rect_transform.h"

namespace adv {

PlacementInputs::Stamps PlacementInputs::now(const Scene& scene) const {
  // Rects takes a constant here, so moving a transform does not by itself make a remembered
  // rectangle stale; the other two modes take a live stamp.
  uint64_t moves = reads_ == Reads::Rects              ? 1
                   : reads_ == Reads::ElementPlacement ? Transform::watchedStamp()
                                                       : Transform::placementStamp();
  return {SceneObject::hierarchyStamp(),
          SceneObject::structureStamp(),
          Component::enabledStamp(),
          RectTransform::fieldsStamp(),
          moves,
          scene.screen().width,
          scene.screen().height};
}

}  // namespace adv
