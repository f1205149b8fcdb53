#pragma once
// RepeatingAction: base of actions that do one piece of work when their state is entered
// and, with `everyFrame`, again on every update of the kind chosen by `updateType` until the
// state is left. Without `everyFrame` the action finishes right after the work on entering.
// Derived actions implement onRun().
#include "platform/fsm/action.h"
#include "platform/reflect/value_codec.h"

namespace adv {

enum class FsmUpdateType { Update = 0, AfterUpdate = 1, PhysicsStep = 2 };

template <>
struct EnumTraits<FsmUpdateType> {
  static const EnumInfo& info() {
    static const EnumInfo i = enumInfo<FsmUpdateType>("FsmUpdateType", {{"Update", FsmUpdateType::Update},
                                                         {"AfterUpdate", FsmUpdateType::AfterUpdate},
                                                         {"PhysicsStep", FsmUpdateType::PhysicsStep}});
    return i;
  }
};

class RepeatingAction : public Action {
 public:
  bool everyFrame = false;
  FsmUpdateType updateType = FsmUpdateType::Update;

  // everyFrame; a derived action declares it last with base<RepeatingAction>().
  static void reflect(TypeBuilder<RepeatingAction>& type);
  virtual void onRun() = 0;

  void onPrepare() override { requestUpdates(); }
  void onEnter() override;
  void onUpdate() override { runIf(FsmUpdateType::Update); }
  void onAfterUpdate() override { runIf(FsmUpdateType::AfterUpdate); }
  void onPhysicsStep() override { runIf(FsmUpdateType::PhysicsStep); }
  // Each run reads the parameters afresh: nothing else to keep.
  bool saveProgress(nlohmann::json&) const override { return true; }

 private:
  void requestUpdates();
  void runIf(FsmUpdateType type);
};

}  // namespace adv
