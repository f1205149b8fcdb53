#pragma once
// Signs the player in: automatically when its scene starts, and through the publisher
// platform's own login when a scene control calls `loginPindle`. Any success fires the
// animator trigger "0"; a failed automatic login fires "1"; a failed platform login shows
// its message in `label` and makes `hint` active.
//
// A login that succeeds without a user is taken as a failure of that login, with the error
// (-1, "Login gave no user"): the game cannot go on signed in as no one.
#include <optional>

#include "platform/animator/animator.h"
#include "platform/scene/component.h"
#include "platform/ui/text.h"
#include "publisher_services/vantor_types.h"

namespace adv {

template <class T>
class TypeBuilder;

class OrbLogin : public Component {
  ADV_COMPONENT(OrbLogin, "OrbLogin")
 public:
  Ref<Text> label;
  Ref<SceneObject> hint;
  Ref<Animator> animator;

  void loginAuto();
  void loginPindle();
  static void reflect(TypeBuilder<OrbLogin>& type);

 protected:
  void onStart() override;

 private:
  void login(LoginType type, void (OrbLogin::*onError)(const VantorError&));
  void loginCallback(const VantorUser& user);
  void loginErrorCallback(const VantorError& e);
  void loginAutoErrorCallback(const VantorError& e);
};

}  // namespace adv
