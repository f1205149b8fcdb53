#pragma once
// SetFSMSBool, SetFSMSFloat, SetFSMSSceneObject: write `setValue` into the variable
// `variableName` of every state machine on the target, in component order. Once on entering,
// or every frame with `everyFrame`.
//
// The list of state machines is taken when the target changes and reused while it stays the
// same (state machines added to the object later are not seen until the target changes). A
// state machine of the list that is gone ends the pass with "Could not find FSM: ".
// Where each looks for the variable and what it does without one:
//   Bool         own bool variables; warns "Could not find variable: <name>"
//   Float        own float variables, then global ones; the runtime's own missing-variable
//                notice
//   SceneObject  own object variables; warns "Could not find variable: <name>"; an empty
//                setValue writes none (Bool and Float write nothing without a setValue)
#include <vector>

#include "platform/fsm/fsm.h"
#include "platform/fsm/repeating_action.h"

namespace adv {

template <class Kind>
class SetFsmsVariable : public RepeatingAction {
 public:
  using Param = typename Kind::Param;
  FsmTarget target;
  FsmString variableName;
  Param setValue;

  // Inherited by each action below, so B is TypeBuilder of that action.
  template <class B>
  static void reflect(B& type) {
    type.summary(
            "Writes setValue into the variable variableName of every state machine on the target.")
        .param("target", &SetFsmsVariable::target)
        .param("variableName", &SetFsmsVariable::variableName)
        .role(FieldRole::VariableWritten)
        .param("setValue", &SetFsmsVariable::setValue)
        .template base<RepeatingAction>();
  }
  void onRun() override;

 private:
  Ref<SceneObject> cachedTarget_;
  std::vector<Ref<Fsm>> cachedFsms_;
};

struct BoolFsmsKind {
  using Param = FsmBool;
  static constexpr ValueKind kKind = ValueKind::Bool;
  static constexpr bool kEmptyWritesNone = false;
  static constexpr bool kSearchGlobals = false;
};
struct FloatFsmsKind {
  using Param = FsmFloat;
  static constexpr ValueKind kKind = ValueKind::Float;
  static constexpr bool kEmptyWritesNone = false;
  static constexpr bool kSearchGlobals = true;
};
struct SceneObjectFsmsKind {
  using Param = FsmObject;
  static constexpr ValueKind kKind = ValueKind::Object;
  static constexpr bool kEmptyWritesNone = true;
  static constexpr bool kSearchGlobals = false;
};

extern template class SetFsmsVariable<BoolFsmsKind>;
extern template class SetFsmsVariable<FloatFsmsKind>;
extern template class SetFsmsVariable<SceneObjectFsmsKind>;

class SetFSMSBool : public SetFsmsVariable<BoolFsmsKind> {
  ADV_ACTION(SetFSMSBool, "SetFSMSBool")
};
class SetFSMSFloat : public SetFsmsVariable<FloatFsmsKind> {
  ADV_ACTION(SetFSMSFloat, "SetFSMSFloat")
};
class SetFSMSSceneObject : public SetFsmsVariable<SceneObjectFsmsKind> {
  ADV_ACTION(SetFSMSSceneObject, "SetFSMSSceneObject")
};

}  // namespace adv
