#pragma once
// UiGraphicSetColorPlus: colours the target's graphic, whole (`color`) and channel by
// channel (`red`, `green`, `blue`, `alpha` win over `color`; a channel given by neither keeps
// the graphic's own), with `includeChild` every graphic below it too, once or every frame.
// With `resetOnExit` the graphic's colour from entry comes back when the state is left, on
// the target's graphic and on those of the active objects below it.
#include "platform/fsm/action.h"
#include "platform/math/color.h"

namespace adv {

class Graphic;

class UiGraphicSetColorPlus : public Action {
  ADV_ACTION(UiGraphicSetColorPlus, "UiGraphicSetColorPlus")
 public:
  FsmTarget sceneObject;
  FsmColor color;
  FsmFloat red;
  FsmFloat green;
  FsmFloat blue;
  FsmFloat alpha;
  FsmBool resetOnExit;
  bool everyFrame = false;
  bool includeChild = false;

  static void reflect(TypeBuilder<UiGraphicSetColorPlus>& type);
  void onEnter() override;
  void onUpdate() override { apply(); }
  void onExit() override;

 private:
  void apply();

  Ref<Graphic> component_;  // kept from the last entry whose target was present
  Color originalColor_;
  bool restoreOnExit_ = false;
};

}  // namespace adv
