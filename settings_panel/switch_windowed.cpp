/*
 * Ties a toggle to the display's full-screen flag in both directions. onCreate() finds the toggle,
 * onEnable() reads the flag into it, and changeValue() writes the flag, with canChange as the
 * gate.
 */
#include "settings_panel/switch_windowed.h"

#include "platform/log/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"

namespace adv {

void SwitchWindowed::reflect(TypeBuilder<SwitchWindowed>& type) {
  type.summary("Keeps a windowed-mode toggle in step with the display and flips the mode "
               "when the player changes it.")
      .readOnly("toggle", ValueCodec<Ref<Toggle>>::type(),
                [](const SwitchWindowed& c) { return Value(Ref<Component>(c.toggle.get())); })
      .readOnly("canChange", ValueCodec<bool>::type(),
                [](const SwitchWindowed& c) { return Value(c.canChange); })
      .op("changeValue", &SwitchWindowed::changeValue);
}

void SwitchWindowed::onCreate() {
  toggle = getComponent<Toggle>();
  // A missing toggle is not fatal: the flag is still logged on enable, and changeValue() still
  // works.
  if (!toggle)
    engineLog().warningf("SwitchWindowed: {} has no Toggle to keep in step with the display",
                         sceneObject().path());
}

void SwitchWindowed::onEnable() {
  bool fullScreen = scene().screen().fullScreen;
  if (Toggle* t = toggle.get()) t->setIsOn(!fullScreen);
  engineLog().log(fullScreen ? "True" : "False");
  // Moving this above setIsOn() would let the toggle's own notification reach the flip in
  // changeValue().
  canChange = true;
}

void SwitchWindowed::onDisable() {
  canChange = false;
}

void SwitchWindowed::changeValue() {
  if (!canChange) return;
  Screen& screen = scene().screen();
  // Because the flag is inverted and not copied from the toggle, two calls in a row leave the
  // display as it was.
  screen.fullScreen = !screen.fullScreen;
  engineLog().log("change value");
}

}  // namespace adv
