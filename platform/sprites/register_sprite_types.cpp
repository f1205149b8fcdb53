#include "platform/sprites/register_sprite_types.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/content/content_context.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"
#include "platform/sprites/mesh_filter.h"
#include "platform/sprites/mesh_renderer.h"
#include "platform/sprites/particle_system.h"
#include "platform/graphics/graphics_fields.h"
#include "platform/sprites/sprite_field.h"
#include "platform/sprites/sprite_library.h"
#include "platform/sprites/sprite_renderer.h"

namespace adv {

namespace {

template <class T>
void rendererFields(TypeBuilder<T>& b) {
  b.field("sortingLayerName", static_cast<std::string T::*>(&Renderer::sortingLayerName))
      .field("sortingOrder", static_cast<int T::*>(&Renderer::sortingOrder))
      .rawField(materialField("material", static_cast<MaterialPtr T::*>(&Renderer::material)));
}

}  // namespace

void registerSpriteTypes(TypeRegistry& registry) {
  registry.addSceneSection("sprites", &SpriteLibrary::loadSection);

  auto sprite = registry.component<SpriteRenderer>();
  sprite.summary("Draws a sprite, tinted and mirrored, in a sorting layer and order.")
      .rawField(spriteField<SpriteRenderer>())
      .field("color", &SpriteRenderer::color)
      .field("flipX", &SpriteRenderer::flipX)
      .field("flipY", &SpriteRenderer::flipY);
  rendererFields(sprite);

  auto particles = registry.component<ParticleSystemRenderer>();
  particles.summary("The sorting layer and order of the particle system on the same object.");
  rendererFields(particles);

  registry.component<ParticleSystem>()
      .summary("Plays a particle effect for its duration, once or looping.")
      .field("playOnAwake", &ParticleSystem::playOnAwake)
      .field("loop", &ParticleSystem::loop)
      .field("duration", &ParticleSystem::duration,
             [](const float& d) -> std::string {
               return d >= 0 && std::isfinite(d) ? "" : "duration must not be negative";
             })
      .property<bool>("isPlaying", [](const ParticleSystem& p) { return p.isPlaying(); })
      .property<float>("time", [](const ParticleSystem& p) { return p.time(); })
      .op("play", &ParticleSystem::play)
      .op("stop", &ParticleSystem::stop);

  registry.component<MeshFilter>()
      .summary("The mesh its object draws, in the object's local space.")
      .field("mesh", &MeshFilter::mesh, [](const Mesh& m) { return m.problem(); });

  auto mesh = registry.component<MeshRenderer>();
  mesh.summary("Draws its object's mesh: the MeshFilter's, else the collider's shape.");
  rendererFields(mesh);
}

}  // namespace adv
