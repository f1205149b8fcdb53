/*
 * Counts frames until the interval has passed, then divides by the time that really elapsed.
 */
#include "diagnostics/show_fps.h"

#include <fmt/format.h>

#include "platform/reflect/field_checks.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"
#include "platform/text/utf.h"

namespace adv {

void ShowFPS::reflect(TypeBuilder<ShowFPS>& type) {
  type.summary("Shows the measured frame rate in the overlay, with two decimals.")
      .field("f_UpdateInterval", &ShowFPS::f_UpdateInterval, checks::notNegative)
      .readOnly("f_Fps", &ShowFPS::fps);
}

float ShowFPS::now() const {
  return scene().time().realtimeSinceStartup();
}

void ShowFPS::onStart() {
  // Without this baseline the first window would reach back to time 0 and show too low a rate.
  f_LastInterval = now();
  i_Frames = 0;
}

void ShowFPS::onUpdate() {
  ++i_Frames;
  // With the 0.5 s interval, 31 frames over 0.51 s give 60.78. Dividing by the measured time keeps
  // the overshoot from inflating the rate.
  if (now() > f_LastInterval + f_UpdateInterval) {
    // Guarded for an interval set below 0 in code, where no time may have passed.
    if (float elapsed = now() - f_LastInterval; elapsed > 0) f_Fps = static_cast<float>(i_Frames) / elapsed;
    i_Frames = 0;
    f_LastInterval = now();
  }
}

void ShowFPS::onOverlay(OverlayPainter& painter) {
  painter.label({0, 100, 200, 200}, u16(fmt::format("FPS:{:.2f}", f_Fps)));
}

}  // namespace adv
