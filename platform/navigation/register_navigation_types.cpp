/*
 * Connects navigation to content loading, so that a "navigation" scene section is handed to
 * loadNavigationSection and NavMeshAgent is a known type.
 */
#include "platform/navigation/register_navigation_types.h"

#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/navigation_section.h"
#include "platform/reflect/type_registry.h"

namespace adv {

void registerNavigationTypes(TypeRegistry& registry) {
  registry.addSceneSection("navigation", &loadNavigationSection);
  registry.add<NavMeshAgent>();
}

}  // namespace adv
