/*
 * Adds the world subsystem's types to a registry through one flat, unconditional list of calls,
 * one per type. The registry is borrowed from the caller, and no state is kept here. A new type
 * needs its header included above and its own line in the list.
 */
#include "world/register_world_types.h"

#include "platform/reflect/type_registry.h"
#include "world/actions/body_actions.h"
#include "world/actions/display_actions.h"
#include "world/actions/object_actions.h"
#include "world/actions/swap_sprite_random.h"
#include "world/actions/toggle_group_actions.h"
#include "world/box_collider2d_match_rect_transform.h"
#include "world/calculate_velocity.h"
#include "world/camera_follower.h"
#include "world/depth/arrange_sort.h"
#include "world/depth/scene_object_sort_layer_arrangement.h"
#include "world/depth/scene_object_sort_layer_arrangement_sprite.h"
#include "world/depth/sort_layer_marker.h"
#include "world/enable_nav_mesh_agent.h"
#include "world/follower.h"
#include "world/map_clicker.h"
#include "world/mesh_values.h"
#include "world/nav_speed_animator.h"
#include "world/probes/enter_hint.h"
#include "world/probes/click_to_walk_probe.h"
#include "world/probes/vanish_on_shaver_touch.h"
#include "world/rotate.h"
#include "world/bent_edge_image.h"

namespace adv {

// Nothing here guards against a second call, which would repeat every add on the same registry.
void registerWorldTypes(TypeRegistry& registry) {
  registry.add<MapClicker>();
  registry.add<EnableNavMeshAgent>();
  registry.add<NavSpeedAnimator>();
  registry.add<CameraFollower>();
  registry.add<Follower>();
  registry.add<CalculateVelocity>();
  registry.add<Rotate>();
  registry.add<BoxCollider2dMatchRectTransform>();
  registry.add<SwapSpriteRandom>();
  // From here to UiToggleGroupSetOn no include is named after the class; look in the grouped
  // headers under world/actions.
  registry.add<FindSceneObjectPlus>();
  registry.add<SwapSceneObject>();
  registry.add<SceneObjectIsActive>();
  registry.add<ActivateComponent>();
  registry.add<EnableSprite>();
  registry.add<EnableImage>();
  registry.add<EnableText>();
  registry.add<ImageSetRaycastTarget>();
  registry.add<SetImageNativeSize>();
  registry.add<Rigidbody2DSetSimulated>();
  registry.add<AddForce2dPlus>();
  registry.add<NavMeshAgentGetDestination>();
  registry.add<UiToggleGroupSetAllOff>();
  registry.add<UiToggleGroupSetOn>();
  registry.add<MeshValues>();
  registry.add<BentEdgeImage>();

  // The types from world/depth.
  registry.add<SortLayerMarker>();
  registry.add<SceneObjectSortLayerArrangementSprite>();
  registry.add<SceneObjectSortLayerArrangement>();
  registry.add<ArrangeSort>();

  registry.add<EnterHint>();
  registry.add<ClickToWalkProbe>();
  // The class name differs from the string in its ADV_COMPONENT line, "TestTrigger2d", so search
  // for both before renaming either.
  registry.add<VanishOnShaverTouch>();
}

}  // namespace adv
