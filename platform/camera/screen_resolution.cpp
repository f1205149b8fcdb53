/*
 * Changes a screen's size and full-screen flag as one step: both dimensions are checked before the
 * first write, so a refusal changes nothing.
 */
#include "platform/camera/screen_resolution.h"

#include <string>

#include "platform/scene/scene.h"

namespace adv {

Result<void> setResolution(Screen& screen, int width, int height, bool fullScreen) {
  if (width < 0 || height < 0)
    return fail("screen size " + std::to_string(width) + "x" + std::to_string(height) +
                " is negative");
  screen.width = width;
  screen.height = height;
  screen.fullScreen = fullScreen;
  return {};
}

}  // namespace adv
