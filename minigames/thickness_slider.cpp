/*
 * Carries a slider's value to the drawing in two steps: onValueChange stores it in the setting
 * found by onCreate, and sunbmit passes that setting on.
 */
#include "minigames/thickness_slider.h"

#include "platform/reflect/type_registry.h"
#include "platform/scene/transform.h"

namespace adv {

void ThicknessSlider::onCreate() {
  thicknessSize = getComponent<ThicknessSetting>();
}

void ThicknessSlider::onValueChange(float v) {
  // The setting and the preview are updated independently, so a missing one does not hold back the
  // other.
  if (ThicknessSetting* setting = thicknessSize.get()) setting->value = v;
  if (cursor) cursor->transform().setLocalScale({v, v, v});
}

void ThicknessSlider::sunbmit() {
  if (eventer) eventer->selectThickness(thicknessSize.get());
}

void ThicknessSlider::reflect(TypeBuilder<ThicknessSlider>& type) {
  type.summary("Sets the thickness from a slider, scaling a preview; sunbmit hands it on.")
      .needs<ThicknessSetting>()
      .field("eventer", &ThicknessSlider::eventer)
      .field("cursor", &ThicknessSlider::cursor)
      .op("onValueChange", &ThicknessSlider::onValueChange, {"v"})
      .op("sunbmit", &ThicknessSlider::sunbmit);
}

}  // namespace adv
