/*
 * Writes one value, by variable name, into the state machines of a target object. A single onRun
 * serves three instantiations, whose Kind constants decide how an empty value, a missing variable
 * and globals are handled. Name and value are read once per pass, so every machine gets the same
 * value.
 */
#include "bridge/actions/set_fsms_actions.h"

#include <fmt/format.h>

#include "platform/fsm/fsm_events.h"
#include "platform/fsm/fsm_scene.h"
#include "platform/scene/scene_object.h"
#include "platform/text/utf.h"

namespace adv {
namespace {

// A variable of the right name but another kind counts as missing.
FsmVariable* ofKind(FsmVariable* v, ValueKind kind) {
  return v && v->kind() == kind ? v : nullptr;
}

}  // namespace

template <class Kind>
void SetFsmsVariable<Kind>::onRun() {
  if (!Kind::kEmptyWritesNone && setValue.isNone()) return;
  SceneObject* object = resolve(target);
  if (!object) return;
  if (cachedTarget_.get() != object) {
    cachedTarget_ = object;
    cachedFsms_.clear();
    for (Fsm* f : fsmsOf(*object, false)) cachedFsms_.emplace_back(f);
  }
  const std::string name = u8(variableName.value());
  const Value written = setValue.toValue();
  for (const Ref<Fsm>& ref : cachedFsms_) {
    Fsm* fsm = ref.get();
    // Machines earlier in the list have already been written and keep the new value; later ones
    // are not reached.
    if (!fsm) return logWarning("Could not find FSM: ");
    FsmVariable* variable = ofKind(fsm->variables().find(name), Kind::kKind);
    if (!variable && Kind::kSearchGlobals)
      variable = ofKind(fsm->globals().find(name), Kind::kKind);
    if (variable) {
      variable->storage() = written;
    } else if (Kind::kSearchGlobals) {
      fsm->requireVariable(name, Kind::kKind);  // the runtime's own notice
    } else {
      logWarning("Could not find variable: " + name);
    }
  }
}

template class SetFsmsVariable<BoolFsmsKind>;
template class SetFsmsVariable<FloatFsmsKind>;
template class SetFsmsVariable<SceneObjectFsmsKind>;

}  // namespace adv
