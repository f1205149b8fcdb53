#pragma once
// What the drawing passes of a frame share: the SDL renderer, the screen's height (to turn
// bottom-up screen positions into SDL's top-down ones) and the drawn pictures of textures
// and texts.
#include "platform/graphics/material.h"
#include "platform/render/internal/gpu_textures.h"
#include "platform/render/internal/quad_drawing.h"
#include "platform/render/internal/text_pictures.h"

namespace adv {

class Scene;

struct DrawTarget {
  SDL_Renderer* renderer;
  int screenHeight;
  GpuTextures& textures;
  TextPictures& texts;

  // The picture of `main` through a material (masked by its "_RendTex" when it has one);
  // "_MainTex" of the material replaces `main` when set.
  SDL_Texture* picture(const Texture2D* main, const Material* material) const;
  void quad(SDL_Texture* texture, const ScreenQuad& q, Color tint) const {
    drawQuad(renderer, screenHeight, texture, q, tint);
  }
};

// The world's renderers through the main camera (nothing without one).
void drawWorld(Scene& scene, const DrawTarget& target);
// Every root canvas and its elements.
void drawCanvases(Scene& scene, const DrawTarget& target);
// The labels of the immediate-mode overlay (OverlayGui components).
void drawOverlay(Scene& scene, const DrawTarget& target);
// One label of `text` in the overlay's style from the screen's top-left corner, `width`
// pixels wide, over the whole height.
void drawHostText(const DrawTarget& target, int width, std::u16string_view text);

}  // namespace adv
