/*
 * Signs the player in through VantorSDK and turns the outcome into animator triggers and visible
 * text. Both entry points go through login, differing in the login type and in the error handler
 * they pass. Success from either ends in loginCallback, while a failure goes to the handler chosen
 * at the start.
 */
#include "publisher_services/orb_login.h"

#include "platform/log/log.h"
#include "platform/log/outside_text.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene_object.h"
#include "platform/text/utf.h"
#include "publisher_services/vantor_sdk.h"

namespace adv {

void OrbLogin::reflect(TypeBuilder<OrbLogin>& type) {
  type.summary("Signs the player in automatically on start, or through the platform login on demand.")
      .field("label", &OrbLogin::label)
      .field("hint", &OrbLogin::hint)
      .field("animator", &OrbLogin::animator)
      .op("loginAuto", &OrbLogin::loginAuto)
      .op("loginPindle", &OrbLogin::loginPindle);
}

void OrbLogin::onStart() { loginAuto(); }

void OrbLogin::loginAuto() {
  engineLog().log("auto login start");
  login(LoginType::Default, &OrbLogin::loginAutoErrorCallback);
}

void OrbLogin::loginPindle() {
  engineLog().log("pindle login start");
  login(LoginType::Pindle, &OrbLogin::loginErrorCallback);
}

// onError is a pointer to a member, kept in both lambdas so that a late answer still reaches the
// handler that belongs to its own request.
void OrbLogin::login(LoginType type, void (OrbLogin::*onError)(const VantorError&)) {
  Ref<OrbLogin> self(this);
  VantorSDK::LoginByType(
      type,
      [self, onError](const std::optional<VantorUser>& user) {
        // The component may be gone by now; the answer is then dropped.
        if (!self) return;
        if (user)
          self->loginCallback(*user);
        else
          (self.get()->*onError)(VantorError(-1, "Login gave no user"));
      },
      [self, onError](const VantorError& e) {
        if (self) (self.get()->*onError)(e);
      });
}

// Logs the login type and no other field, since the user record also holds the access token.
void OrbLogin::loginCallback(const VantorUser& user) {
  engineLog().log("login ! " + outsideText(user.loginType.value_or("")));
  if (animator) animator->setTrigger("0");
}

void OrbLogin::loginErrorCallback(const VantorError& e) {
  engineLog().log("Login Error!! " + outsideText(e.error_msg.value_or("")) + " " +
                  std::to_string(e.code));
  if (label) label->setText(u16(e.error_msg.value_or("")));
  if (hint) hint->setActive(true);
}

// Leaves label and hint untouched; only the trigger tells the scene.
void OrbLogin::loginAutoErrorCallback(const VantorError& e) {
  engineLog().log("Auto Login Error!! " + outsideText(e.error_msg.value_or("")) + " " +
                  std::to_string(e.code));
  if (animator) animator->setTrigger("1");
}

}  // namespace adv
