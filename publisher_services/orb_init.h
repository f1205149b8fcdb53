#pragma once
// Initialises the publisher's account services when its scene starts, retrying at once
// after each failed answer (the label shows the failure), until they report success; then
// pushes the game's language to the services, hides the label's object and fires the
// animator trigger "0".
#include <string>

#include "platform/animator/animator.h"
#include "platform/scene/component.h"
#include "platform/ui/text.h"

namespace adv {

template <class T>
class TypeBuilder;

class OrbInit : public Component {
  ADV_COMPONENT(OrbInit, "Orbinit")
 public:
  Ref<Animator> animator;
  Ref<Text> label;

  void initSDK();
  static void reflect(TypeBuilder<OrbInit>& type);

 protected:
  void onStart() override;

 private:
  void initCallback(bool done, const std::string& msg);
  void setLanguage();
};

}  // namespace adv
