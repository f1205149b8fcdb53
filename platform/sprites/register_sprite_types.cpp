/*
 * Gives the registry a loader to call when a scene's "sprites" section is read, then the component
 * types; the abstract Renderer is not added, and SpriteRenderer brings in its fields through its
 * own reflect.
 */
#include "platform/sprites/register_sprite_types.h"

#include "platform/geometry/mesh_filter.h"
#include "platform/reflect/type_registry.h"
#include "platform/sprites/mesh_renderer.h"
#include "platform/sprites/particle_system.h"
#include "platform/sprites/sprite_library.h"
#include "platform/sprites/sprite_renderer.h"

namespace adv {

void registerSpriteTypes(TypeRegistry& registry) {
  registry.addSceneSection("sprites", &SpriteLibrary::loadSection);
  registry.add<SpriteRenderer>();
  registry.add<ParticleSystemRenderer>();
  registry.add<ParticleSystem>();
  registry.add<MeshFilter>();
  registry.add<MeshRenderer>();
}

}  // namespace adv
