#pragma once
// UiDrag: while its state is active, moves tagged interface elements with the pointer. On
// every step it looks at the topmost interface element under the mouse; if that element's
// tag is `tag`, it is put at the pointer (its world position: screen pixels on an overlay
// canvas, z 0).
//   - mouse (`isMobile` false): while button 0 is held, to the mouse position;
//   - touch (`isMobile` true): in the step in which the first touch begins, to the touch.
// Nothing moves while `pause` is true. `forceQuit` true at the end of a step finishes the
// action. The variables are read afresh on every step.
//
// Steps run on the updates chosen by `updateTypeSelect`, fixed when the state is entered:
// every frame (Update), after every frame's updates (Late), or on every physics step
// (Fixed: none, one or several in a frame). No step runs on entering.
#include "platform/fsm/action.h"
#include "platform/reflect/value_codec.h"

namespace adv {

enum class UiDragUpdateType { Update = 0, Late = 1, Fixed = 2 };

template <>
struct EnumTraits<UiDragUpdateType> {
  static const EnumInfo& info() {
    static const EnumInfo i = enumInfo<UiDragUpdateType>(
        "updateType", {{"Update", UiDragUpdateType::Update},
                       {"Late", UiDragUpdateType::Late},
                       {"Fixed", UiDragUpdateType::Fixed}});
    return i;
  }
};

class UiDrag : public Action {
  ADV_ACTION(UiDrag, "UiDrag")
 public:
  FsmBool isMobile;
  FsmString tag;
  UiDragUpdateType updateTypeSelect = UiDragUpdateType::Update;
  FsmBool pause;
  FsmBool forceQuit;

  void reset() override;
  void onPrepare() override;
  void onEnter() override;
  void onUpdate() override;
  void onAfterUpdate() override;
  void onPhysicsStep() override;
  static void reflect(TypeBuilder<UiDrag>& type);

 private:
  void step();
  bool isUpdate_ = false;
  bool isFUpdate_ = false;
  bool isLUpdate_ = false;
};

}  // namespace adv
