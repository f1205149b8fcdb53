#pragma once
// The immediate-mode overlay: a component that implements OverlayGui is asked to draw its
// labels each time a frame is drawn, over everything else (after the canvases, under the
// software cursor), while it is enabled on an active object. Nothing is kept between
// frames; a frame that is not drawn asks no one.
#include <string_view>

#include "platform/math/rect.h"

namespace adv {

class OverlayPainter {
 public:
  virtual ~OverlayPainter() = default;
  // A white label wrapped in `area`, given in overlay coordinates: pixels from the screen's
  // top-left corner, y down.
  virtual void label(Rect area, std::u16string_view text) = 0;
};

class OverlayGui {
 public:
  virtual ~OverlayGui() = default;
  virtual void onOverlay(OverlayPainter& painter) = 0;
};

}  // namespace adv
