#pragma once
// SwapSpriteRandom: on entering its state, gives the target's sprite renderer one of
// `sprites`, drawn with the parallel `weights` from the run's random source. Unless
// `Repeat` is set, the same candidate never comes twice in a row, also across visits of the
// state; when no other candidate can be drawn the repeat is accepted. With `resetOnExit` the
// sprite shown before this visit comes back on exit. Weights that are all 0, negative or NaN
// log a warning and change nothing. Without a target the action stays unfinished; without a
// sprite renderer it logs an error and stays unfinished.
#include <vector>

#include "platform/fsm/action.h"
#include "platform/sprites/sprite.h"

namespace adv {

class SpriteRenderer;

class SwapSpriteRandom : public Action {
  ADV_ACTION(SwapSpriteRandom, "SwapSpriteRandom")
 public:
  FsmTarget sceneObject;
  std::vector<SpritePtr> sprites;
  std::vector<FsmFloat> weights;
  FsmBool resetOnExit;
  FsmBool Repeat;

  static void reflect(TypeBuilder<SwapSpriteRandom>& type);
  void onEnter() override;
  void onExit() override;

 private:
  void swap();

  Ref<SpriteRenderer> spriteRenderer_;
  int randomIndex_ = -1;
  int lastIndex_ = -1;  // kept across visits
  SpritePtr orig_;
};

}  // namespace adv
