/*
 * Draws a scene's root canvases and everything below them, in screen coordinates whose y grows
 * upward. Pending layouts are rebuilt first, then the roots are sorted and each hierarchy is
 * walked depth first, an object's own components before its children. Images and raw images become
 * meshes that modifiers may edit, while texts come as ready pictures from the target's text store.
 * The current clip is passed down the recursion by value, and the renderer's own clip is put back
 * once a mask's subtree is done.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include <SDL.h>

#include "platform/render/internal/draw_target.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout/layout_rebuilder.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_mesh.h"
#include "platform/ui/world_rect.h"

namespace adv {

namespace {

void drawText(Text& text, RectTransform& rt, const DrawTarget& target) {
  if (text.text().empty()) return;
  Rect r = rt.rect();
  auto corners = rt.worldCorners();
  // The text picture is asked for in whole pixels, so a width of 99.5 becomes 100.
  int width = static_cast<int>(std::lround(r.width)),
      height = static_cast<int>(std::lround(r.height));
  const TextPicture& p =
      target.texts.get(text.handle(), text.text(), text.settings(), text.alignment, width, height);
  if (!p.texture) return;
  // Texts are drawn upright at the rectangle's top-left corner.
  float left = corners[1].x + static_cast<float>(p.left);
  // The offset is subtracted because y grows upward: with the corner at y 300, p.top 4 and
  // p.height 20, the quad spans y 276 to 296.
  float top = corners[1].y - static_cast<float>(p.top);
  ScreenQuad q{{Vector2{left, top - p.height}, Vector2{left, top}, Vector2{left + p.width, top},
                Vector2{left + p.width, top - p.height}}};
  target.quad(p.texture, q, {1, 1, 1, 1});
}

// Draws an element's mesh after the mesh modifiers of its object have edited it. A mesh that
// is still one upright quad is drawn as a rectangle showing `quadUv`, as a plain quad is.
void drawMesh(SceneObject& o, RectTransform& rt, SDL_Texture* picture, UiMesh& mesh, Rect quadUv,
              const DrawTarget& target) {
  // Must run before the quad test below, which depends on whether a modifier changed the mesh.
  bool modified = applyMeshModifiers(o, mesh);
  Matrix4x4 toScreen = rt.transform().localToWorldMatrix();
  auto screen = [&](Vector2 p) {
    Vector3 w = toScreen.multiplyPoint3x4({p.x, p.y, 0});
    return Vector2{w.x, w.y};
  };
  // This path takes one colour from the first vertex and ignores the vertices' uvs, so a modified
  // mesh must go the triangle way even if it still has four vertices.
  if (!modified && mesh.isSingleQuad()) {
    const auto& v = mesh.vertices;
    ScreenQuad q{{screen(v[0].position), screen(v[1].position), screen(v[2].position),
                  screen(v[3].position)}};
    q.uv = quadUv;
    target.quad(picture, q, v[0].color);
    return;
  }
  // Vertices are converted one for one and in order, which keeps mesh.indices valid.
  std::vector<ScreenVertex> vertices;
  vertices.reserve(mesh.vertices.size());
  for (const UiVertex& v : mesh.vertices) vertices.push_back({screen(v.position), v.uv, v.color});
  drawTriangles(target.renderer, target.screenHeight, picture, vertices, mesh.indices);
}

// The renderer's clip rectangle (top-down pixels) while a mask is drawn; none: no clip.
struct Clip {
  bool on = false;
  SDL_Rect rect{};
};

// Narrows the clip to a mask's rectangle for its object and everything below it.
Clip narrowed(const Clip& outer, RectTransform& rt, const DrawTarget& target) {
  Rect r = worldRectOf(rt);
  // Edges round outward so that partly covered pixels stay visible: 10.4 to 20.2 becomes 10 to 21.
  int x0 = static_cast<int>(std::floor(r.xMin())), x1 = static_cast<int>(std::ceil(r.xMax()));
  // SDL counts rows from the top, so yMax gives the top edge: on a 600-pixel screen, yMax 500.5
  // gives 600 - 501 = 99.
  int top = target.screenHeight - static_cast<int>(std::ceil(r.yMax()));
  int bottom = target.screenHeight - static_cast<int>(std::floor(r.yMin()));
  SDL_Rect m{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
  Clip c{true, m};
  // Without an overlap the clip is set to an empty rectangle, which drawElement tests for.
  if (outer.on && !SDL_IntersectRect(&outer.rect, &m, &c.rect)) c.rect = {0, 0, 0, 0};
  return c;
}

void applyClip(const Clip& c, const DrawTarget& target) {
  SDL_RenderSetClipRect(target.renderer, c.on ? &c.rect : nullptr);
}

void drawElement(SceneObject& o, const DrawTarget& target, const Clip& outer) {
  // An inactive object ends the walk here, so its children are not visited either.
  if (!o.activeInHierarchy()) return;
  Clip clip = outer;
  auto* maskRt = activeMaskOn(o) ? o.getComponent<RectTransform>() : nullptr;
  if (maskRt) {
    clip = narrowed(outer, *maskRt, target);
    // SDL reads an empty clip rectangle as no clip at all: a mask with nothing inside
    // draws nothing.
    if (clip.rect.w <= 0 || clip.rect.h <= 0) return;
    applyClip(clip, target);
  }
  if (auto* rt = o.getComponent<RectTransform>()) {
    rt->worldCorners();  // places the element
    UiMesh mesh;
    for (auto& c : o.components()) {
      if (!c->isActiveAndEnabled()) continue;
      if (auto* image = dynamic_cast<Image*>(c.get())) {
        // Stays null for an image without a sprite, which is still drawn; an image whose picture
        // cannot be had is skipped.
        SDL_Texture* picture = nullptr;
        if (const SpritePtr& s = image->sprite(); s && s->texture) {
          picture = target.picture(s->texture.get(), image->material.get());
          if (!picture) continue;
        } else if (image->sprite()) {
          continue;  // its texture is gone
        }
        image->buildMesh(rt->rect(), mesh);
        drawMesh(o, *rt, picture, mesh, image->pictureUv(), target);
      } else if (auto* raw = dynamic_cast<RawImage*>(c.get())) {
        SDL_Texture* picture = target.picture(raw->texture.get(), raw->material.get());
        // A null picture is accepted only when neither a texture nor a material was set.
        if (!picture && (raw->texture || raw->material)) continue;
        // The mesh is shared by all components of this object, so an earlier one's quads must go
        // first.
        mesh.clear();
        mesh.addQuad(rt->rect(), raw->uvRect, raw->color);
        drawMesh(o, *rt, picture, mesh, raw->uvRect, target);
      } else if (auto* text = dynamic_cast<Text*>(c.get())) {
        drawText(*text, *rt, target);
      }
    }
  }
  for (SceneObject* child : o.children()) drawElement(*child, target, clip);
  // Siblings drawn after this object would otherwise stay clipped to its mask.
  if (maskRt) applyClip(outer, target);
}

}  // namespace

void drawCanvases(Scene& scene, const DrawTarget& target) {
  // Must come first, as the drawing below reads the rectangles that layout sets.
  LayoutRebuilder::of(scene).rebuildPending();
  std::vector<Canvas*> roots;
  scene.forEachObject([&](SceneObject& o) {
    // A nested canvas is not collected; it is drawn in its place while its root's hierarchy is
    // walked.
    if (auto* c = o.getComponent<Canvas>(); c && c->isActiveAndEnabled() && c->isRootCanvas())
      roots.push_back(c);
  });
  std::stable_sort(roots.begin(), roots.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  for (Canvas* canvas : roots) drawElement(canvas->sceneObject(), target, Clip{});
}

}  // namespace adv
