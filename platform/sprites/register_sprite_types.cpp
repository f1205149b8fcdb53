#include "platform/sprites/register_sprite_types.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/content/content_context.h"
#include "platform/geometry/mesh_filter.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"
#include "platform/sprites/mesh_renderer.h"
#include "platform/sprites/particle_system.h"
#include "platform/sprites/sprite_library.h"
#include "platform/sprites/sprite_renderer.h"

namespace adv {

namespace {

template <class T>
void rendererFields(TypeBuilder<T>& b) {
  b.field("sortingLayerName", static_cast<std::string T::*>(&Renderer::sortingLayerName))
      .field("sortingOrder", static_cast<int T::*>(&Renderer::sortingOrder));
}

// SpriteRenderer.sprite: content names a sprite of the scene's library (null for none).
FieldInfo spriteField() {
  FieldInfo f;
  f.name = "sprite";
  f.type = ValueCodec<std::string>::type();
  f.get = [](const Object& o) {
    auto& sprite = static_cast<const SpriteRenderer&>(o).sprite();
    return sprite ? Value::text(sprite->name) : Value();
  };
  auto lookup = [](Scene& scene, const Value& v, SpritePtr& out) -> Result<void> {
    if (v.isNone()) return out = nullptr, Result<void>{};
    std::string name;
    if (auto r = ValueCodec<std::string>::from(v, name); !r) return r;
    out = scene.service<SpriteLibrary>().find(name);
    if (!out) return fail("no sprite named \"" + name + "\"");
    return {};
  };
  f.set = [lookup](Object& o, const Value& v) -> Result<void> {
    auto& r = static_cast<SpriteRenderer&>(o);
    SpritePtr sprite;
    if (auto ok = lookup(r.scene(), v, sprite); !ok) return ok;
    r.setSprite(std::move(sprite));
    return {};
  };
  f.loadJson = [lookup](Object& o, const nlohmann::json& json,
                        ContentContext& ctx) -> Result<void> {
    if (!json.is_null() && !json.is_string()) return fail("expected a sprite name or null");
    SpritePtr sprite;
    Value v = json.is_null() ? Value() : Value::text(json.get<std::string>());
    if (auto ok = lookup(ctx.scene(), v, sprite); !ok) return ok;
    static_cast<SpriteRenderer&>(o).setSprite(std::move(sprite));
    return {};
  };
  f.saveJson = [](const Object& o, nlohmann::json& out) {
    auto& sprite = static_cast<const SpriteRenderer&>(o).sprite();
    out = sprite ? nlohmann::json(sprite->name) : nlohmann::json(nullptr);
  };
  return f;
}

}  // namespace

void registerSpriteTypes(TypeRegistry& registry) {
  registry.addSceneSection("sprites", &SpriteLibrary::loadSection);

  auto sprite = registry.component<SpriteRenderer>();
  sprite.summary("Draws a sprite, tinted and mirrored, in a sorting layer and order.")
      .rawField(spriteField())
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
