#pragma once
// Changing the display mode of a scene's screen.
#include "platform/core/result.h"

namespace adv {

struct Screen;

// Sets the screen's size in pixels and its full-screen flag. A negative size is refused
// with an error and leaves the screen as it was; a size of zero (a minimised window) is
// allowed.
Result<void> setResolution(Screen& screen, int width, int height, bool fullScreen);

}  // namespace adv
