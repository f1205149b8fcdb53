/*
 * Chooses an animator trigger from a global variable and fires it later on request. checkOversea
 * stores the choice in startTrigger_ and playAnimate sends it.
 */
#include "publisher_services/out_sea.h"

#include "platform/fsm/fsm_scene.h"
#include "platform/reflect/type_registry.h"

namespace adv {

void OutSea::reflect(TypeBuilder<OutSea>& type) {
  type.summary("Fires the opening animation's trigger: \"0\" for the overseas edition, \"1\" otherwise.")
      .readsVariable(kEditionGlobal)
      .field("startAnimator", &OutSea::startAnimator)
      .readOnly("startTrigger", &OutSea::startTrigger)
      .op("checkOversea", &OutSea::checkOversea)
      .op("playAnimate", &OutSea::playAnimate);
}

void OutSea::onStart() { checkOversea(); }

void OutSea::checkOversea() {
  const FsmVariable* edition = scene().service<FsmGlobals>().find(kEditionGlobal);
  // A missing variable leaves this null, which counts as not overseas and gives "1".
  const bool* overseas = edition ? edition->value().get<bool>() : nullptr;
  startTrigger_ = overseas && *overseas ? "0" : "1";
}

void OutSea::playAnimate() {
  // Uses the stored choice: a later change of the global needs another checkOversea.
  if (startAnimator) startAnimator->setTrigger(startTrigger_);
}

}  // namespace adv
