/*
 * Runs the services' initialisation from onStart and repeats it after each failed answer. A
 * request leaves through initSDK and its answer enters through initCallback, which either
 * completes the start-up or sends the next request. The label and the animator are optional: an
 * unset reference skips that step.
 */
#include "publisher_services/orb_init.h"

#include "platform/log/log.h"
#include "platform/log/outside_text.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene_object.h"
#include "platform/text/utf.h"
#include "publisher_services/service_language.h"
#include "publisher_services/vantor_sdk.h"

namespace adv {

void OrbInit::reflect(TypeBuilder<OrbInit>& type) {
  type.summary("Initialises the account services, retrying until they succeed, then pushes the language.")
      .field("animator", &OrbInit::animator)
      .field("label", &OrbInit::label)
      .op("initSDK", &OrbInit::initSDK);
}

void OrbInit::onStart() { initSDK(); }

void OrbInit::initSDK() {
  engineLog().log("init SDK start");
  // A Ref rather than a bare this: an answer that arrives after the component is gone finds it
  // empty and does nothing, which also ends the retries.
  Ref<OrbInit> self(this);
  VantorSDK::InitSDK([self](bool done, const std::string& msg) {
    if (self) self->initCallback(done, msg);
  });
}

void OrbInit::initCallback(bool done, const std::string& msg) {
  Log& log = engineLog();
  log.log(std::string("done? ") + (done ? "True" : "False"));
  log.log(outsideText(msg));  // the services' message
  if (done) {
    setLanguage();
    if (label) label->sceneObject().setActive(false);
    if (animator) animator->setTrigger("0");
    return;
  }
  // Shows the failure while the next attempt runs.
  if (label) label->setText(u16(msg));
  log.log("init SDK restart");
  initSDK();
}

void OrbInit::setLanguage() {
  std::string name(currentGameLanguage(scene()));
  Log& log = engineLog();
  log.log("Find language " + name);
  LangType code = serviceLanguageFor(name);
  VantorSDK::SetLanguage(code);
  log.log("Set language " + langTypeName(code));
}

}  // namespace adv
