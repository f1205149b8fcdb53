/*
 * Asks the account services to initialise when the component starts, and asks again until an
 * answer reports success. initSDK sends the request and initCallback takes the answer, so the two
 * form a loop that ends with a successful answer or with the component itself. Success leads on to
 * setLanguage, the hidden label and the animator trigger.
 */
#include "publisher/orbinit.h"

#include "platform/log/log.h"
#include "platform/log/outside_text.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene_object.h"
#include "platform/text/utf.h"
#include "publisher/service_language.h"
#include "publisher/vantor_sdk.h"

namespace adv {

void Orbinit::reflect(TypeBuilder<Orbinit>& type) {
  type.summary("Initialises the account services, retrying until they succeed, then pushes the language.")
      .field("animator", &Orbinit::animator)
      .field("label", &Orbinit::label)
      .op("initSDK", &Orbinit::initSDK);
}

void Orbinit::onStart() { initSDK(); }

void Orbinit::initSDK() {
  engineLog().log("init SDK start");
  // The answer can outlive this component, so the lambda holds a Ref and tests it before the call.
  Ref<Orbinit> self(this);
  VantorSDK::InitSDK([self](bool done, const std::string& msg) {
    if (self) self->initCallback(done, msg);
  });
}

void Orbinit::initCallback(bool done, const std::string& msg) {
  Log& log = engineLog();
  log.log(std::string("done? ") + (done ? "True" : "False"));
  log.log(outsideText(msg));  // the services' message
  if (done) {
    // The language goes out only after a successful answer.
    setLanguage();
    if (label) label->sceneObject().setActive(false);
    if (animator) animator->setTrigger("0");
    return;
  }
  if (label) label->setText(u16(msg));
  log.log("init SDK restart");
  initSDK();
}

void Orbinit::setLanguage() {
  std::string name(currentGameLanguage(scene()));
  Log& log = engineLog();
  log.log("Find language " + name);
  LangType code = serviceLanguageFor(name);
  VantorSDK::SetLanguage(code);
  log.log("Set language " + langTypeName(code));
}

}  // namespace adv
