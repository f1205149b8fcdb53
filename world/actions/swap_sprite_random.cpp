/*
 * Draws an index by weight and shows the sprite at that index on the target's renderer. Entering
 * the state remembers the current sprite, draws and finishes; leaving it can put the remembered
 * sprite back. The index kept from one visit to the next is what rules out immediate repeats.
 */
#include "world/actions/swap_sprite_random.h"

#include <cmath>

#include "platform/fsm/action_builder.h"
#include "platform/fsm/weighted_draw.h"
#include "platform/sprites/sprite_codec.h"
#include "platform/scene/scene_object.h"
#include "platform/sprites/sprite_renderer.h"

namespace adv {

namespace {

// NaN and the infinities fail isfinite; 0 and negative weights fail the comparison.
bool drawable(float w) { return std::isfinite(w) && w > 0; }

}  // namespace

void SwapSpriteRandom::reflect(TypeBuilder<SwapSpriteRandom>& type) {
  type.summary(
          "Shows a sprite drawn at random from a weighted list on the target, by default never the "
          "same twice in a row; can put the earlier sprite back on exit.")
      .param("sceneObject", &SwapSpriteRandom::sceneObject)
      .param("sprites", &SwapSpriteRandom::sprites, std::vector<SpritePtr>())
      .param("weights", &SwapSpriteRandom::weights, std::vector<FsmFloat>(3, FsmFloat(1.0f)))
      .param("resetOnExit", &SwapSpriteRandom::resetOnExit, false)
      .param("Repeat", &SwapSpriteRandom::Repeat, false);
}

void SwapSpriteRandom::onEnter() {
  SceneObject* o = resolve(sceneObject);
  if (!o) return;
  spriteRenderer_ = o->getComponent<SpriteRenderer>();
  if (!spriteRenderer_) {
    logError("SwapSingleSprite: Missing SpriteRenderer!");
    return;
  }
  // Must be read before swap() replaces the sprite, or onExit would restore the drawn one.
  orig_ = spriteRenderer_->sprite();
  swap();
  finish();
}

void SwapSpriteRandom::onExit() {
  if (SpriteRenderer* r = spriteRenderer_.get(); r && resetOnExit.value()) r->setSprite(orig_);
}

void SwapSpriteRandom::swap() {
  if (sprites.empty()) {
    logWarning("no sprite to swap to: the sprites list is empty");
    return;
  }
  // A weight that cannot be drawn (infinite ones included) counts as 0 in the draw too, so
  // that the draw only returns indices counted here and the no-repeat loop ends.
  std::vector<float> w;
  w.reserve(weights.size());
  for (const FsmFloat& f : weights) w.push_back(drawable(f.value()) ? f.value() : 0.0f);
  // `others` counts the candidates that differ from the last index. Weights {1, 0, 2} after index
  // 2 give candidates 2 and others 1, so index 0 must come next; weights {0, 0, 2} after index 2
  // give others 0, and the repeat is accepted.
  int candidates = 0, others = 0;
  for (size_t i = 0; i < w.size(); ++i)
    if (drawable(w[i])) ++candidates, others += static_cast<int>(i) != lastIndex_;
  if (candidates == 0) {
    logWarning("no sprite to swap to: every weight is 0, negative, NaN or infinite");
    return;
  }
  int result;
  if (Repeat.value() || others == 0) {
    result = randomIndex_ = weightedDraw(w);
  } else {
    // Redraws until the index changes. The loop can end only because `others` is at least 1 here,
    // so some other index has a positive weight.
    do result = randomIndex_ = weightedDraw(w);
    while (result == lastIndex_);
    lastIndex_ = result;
  }
  // The two lists are filled separately, so a weight may have no sprite beside it; drawing such an
  // index leaves the current sprite in place.
  if (result >= 0 && result < static_cast<int>(sprites.size())) spriteRenderer_->setSprite(sprites[result]);
}

}  // namespace adv
