/*
 * Puts both content-facing ways of requesting a scene load, the component and the state machine
 * action, into the given registry.
 */
#include "platform/scene_loads/register_scene_types.h"

#include "platform/fsm/action_builder.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene_loads/internal/load_scene_action.h"
#include "platform/scene_loads/scene_loader_component.h"

namespace adv {

void registerSceneTypes(TypeRegistry& registry) {
  registry.add<SceneLoader>();
  registry.add<actions::LoadScene>();
}

}  // namespace adv
