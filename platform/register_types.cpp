/*
 * Fills a type registry with the types of the engine's modules. One function takes the caller's
 * registry by reference and passes it to each module's own registration function in turn, so the
 * registry is the only state shared and nothing is kept here. The calls run in the order written.
 * Including a module's header adds nothing by itself.
 */
#include "platform/register_types.h"

#include "platform/animator/register_animator_types.h"
#include "platform/audio/register_audio_types.h"
#include "platform/camera/camera.h"
#include "platform/controls/register_control_types.h"
#include "platform/debug/register_debug_types.h"
#include "platform/drawing/register_drawing_types.h"
#include "platform/events/register_event_types.h"
#include "platform/fsm/register_fsm_types.h"
#include "platform/localization/register_localization_types.h"
#include "platform/navigation/register_navigation_types.h"
#include "platform/physics/register_physics_types.h"
#include "platform/physics2d/register_physics2d_types.h"
#include "platform/reflect/type_registry.h"
#include "platform/saves/register_saves_types.h"
#include "platform/scene_loads/register_scene_types.h"
#include "platform/sprites/register_sprite_types.h"
#include "platform/tween/register_tween_types.h"
#include "platform/ui/register_ui_types.h"

namespace adv {

// A module's types reach the registry through this function only if its call stands in this list,
// so a new module needs both its include and its call.
void registerPlatformTypes(TypeRegistry& registry) {
  registerFsmTypes(registry);
  registerUiTypes(registry);
  registerEventTypes(registry);
  registerControlTypes(registry);
  registerCameraTypes(registry);
  registerPhysicsTypes(registry);
  registerPhysics2dTypes(registry);
  registerNavigationTypes(registry);
  registerSpriteTypes(registry);
  registerDebugTypes(registry);
  registerAnimatorTypes(registry);
  registerAudioTypes(registry);
  registerLocalizationTypes(registry);
  registerSceneTypes(registry);
  registerTweenTypes(registry);
  registerDrawingTypes(registry);
  registerSavesTypes(registry);
}

}  // namespace adv
