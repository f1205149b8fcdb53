/*
 * Paints the scene's sprites and meshes as the main camera sees them. drawWorld gathers the active
 * renderers with their layer and depth, sorts them back to front and passes each to drawSprite or
 * drawMesh, which take local points through the object's matrix and the camera to screen pixels.
 * There is no depth buffer here: what is drawn later covers what was drawn earlier, so the sort
 * alone decides what is in front.
 */
#include <algorithm>
#include <vector>

#include <SDL.h>

#include "platform/camera/camera.h"
#include "platform/camera/main_camera.h"
#include "platform/render/internal/draw_target.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "platform/geometry/mesh_filter.h"
#include "platform/sprites/mesh_renderer.h"
#include "platform/sprites/particle_system.h"
#include "platform/sprites/sprite_renderer.h"

namespace adv {

// The material's own texture is taken before the null check, so a renderer without a texture can
// still show its material's. A masked material with no mask set falls through to the plain
// picture.
SDL_Texture* DrawTarget::picture(const Texture2D* main, const Material* material) const {
  if (material)
    if (Texture2D* own = material->getTexture(Material::kMainTexture)) main = own;
  if (!main) return nullptr;
  if (material && material->shader() == MaterialShader::Masked)
    if (Texture2D* mask = material->getTexture(Material::kMaskTexture))
      return textures.masked(*main, *mask);
  return textures.get(*main);
}

namespace {

struct Drawn {
  Renderer* renderer;
  int layer;
  float depth;  // distance in front of the camera
  size_t sceneOrder;
};

void drawSprite(const SpriteRenderer& r, const Camera& camera, const DrawTarget& target) {
  const SpritePtr& sprite = r.sprite();
  if (!sprite) return;
  const Texture2D* texture = sprite->texture.get();
  SDL_Texture* picture = target.picture(texture, r.material.get());
  if (!picture) return;
  Vector2 size = sprite->size();
  // The pivot is a fraction of the size and becomes the local origin: a width of 4 with pivot 0.25
  // runs from -1 to 3, and flipX turns that into 1 to -3.
  float x0 = -sprite->pivot.x * size.x, x1 = x0 + size.x;
  float y0 = -sprite->pivot.y * size.y, y1 = y0 + size.y;
  // Mirroring about the pivot: the picture's left edge goes to the right.
  if (r.flipX) x0 = -x0, x1 = -x1;
  if (r.flipY) y0 = -y0, y1 = -y1;
  Matrix4x4 m = r.transform().localToWorldMatrix();
  auto screen = [&](float x, float y) {
    Vector3 s = camera.worldToScreenPoint(m.multiplyPoint3x4({x, y, 0}));
    return Vector2{s.x, s.y};
  };
  // The corners follow the picture, not the screen, so a flipped sprite arrives with left and
  // right exchanged and drawQuad mirrors it.
  ScreenQuad q{{screen(x0, y0), screen(x0, y1), screen(x1, y1), screen(x1, y0)}};
  const Rect& px = sprite->rect;
  float tw = static_cast<float>(texture ? texture->width() : 1),
        th = static_cast<float>(texture ? texture->height() : 1);
  // Pixels become fractions of the sprite's own texture: x 64 and width 32 in a texture 128 wide
  // give 0.5 and 0.25.
  q.uv = {px.x / tw, px.y / th, px.width / tw, px.height / th};
  target.quad(picture, q, r.color);
}

void drawMesh(const MeshRenderer& r, const Camera& camera, const DrawTarget& target) {
  auto* filter = r.getComponent<MeshFilter>();
  // The mesh's indices go straight to SDL below, without the checks of drawTriangles, so a mesh
  // that reports a problem is left out here.
  if (!filter || !filter->mesh.problem().empty() || filter->mesh.triangles.empty()) return;
  Matrix4x4 m = r.transform().localToWorldMatrix();
  std::vector<SDL_Vertex> vertices;
  SDL_Color white{255, 255, 255, 255};
  for (Vector3 v : filter->mesh.vertices) {
    Vector3 s = camera.worldToScreenPoint(m.multiplyPoint3x4(v));
    vertices.push_back({{s.x, static_cast<float>(target.screenHeight) - s.y}, white, {0, 0}});
  }
  SDL_SetRenderDrawBlendMode(target.renderer, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(target.renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                     filter->mesh.triangles.data(),
                     static_cast<int>(filter->mesh.triangles.size()));
}

}  // namespace

void drawWorld(Scene& scene, const DrawTarget& target) {
  Camera* camera = mainCamera(scene);
  if (!camera) return;
  std::vector<Drawn> drawn;
  Matrix4x4 view = camera->worldToCameraMatrix();
  scene.forEachObject([&](SceneObject& o) {
    if (!o.activeInHierarchy()) return;
    for (auto& c : o.components()) {
      auto* r = dynamic_cast<Renderer*>(c.get());
      if (!r || !r->isActiveAndEnabled()) continue;
      // The camera looks along negative z in its own space, so a point at z -5 has depth 5.
      float depth = -view.multiplyPoint3x4(r->transform().position()).z;
      drawn.push_back({r, r->sortingLayerIndex().value_or(0), depth, drawn.size()});
    }
  });
  // Layer counts first, then sortingOrder, then depth with the farthest first; full ties keep the
  // order in which the scene was walked.
  std::stable_sort(drawn.begin(), drawn.end(), [](const Drawn& a, const Drawn& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.renderer->sortingOrder != b.renderer->sortingOrder)
      return a.renderer->sortingOrder < b.renderer->sortingOrder;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.sceneOrder < b.sceneOrder;
  });
  for (const Drawn& d : drawn) {
    if (auto* s = dynamic_cast<SpriteRenderer*>(d.renderer))
      drawSprite(*s, *camera, target);
    else if (auto* mesh = dynamic_cast<MeshRenderer*>(d.renderer))
      drawMesh(*mesh, *camera, target);
  }
}

}  // namespace adv
