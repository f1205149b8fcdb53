#pragma once
// The process-wide cursor: a picture (or none, for the system's own pointer), its hotspot in
// pixels from the picture's top-left corner, and who draws it. With software drawing the
// renderer draws the picture itself at the mouse position, last of all; automatic drawing
// leaves it to the platform (headless: nothing is drawn). Whichever call ran last decides.
#include <string_view>

#include "platform/graphics/texture2d.h"
#include "platform/math/vector.h"
#include "platform/reflect/value_codec.h"

namespace adv {

enum class CursorMode { Auto = 0, ForceSoftware = 1 };

template <>
struct EnumTraits<CursorMode> {
  static const EnumInfo& info() {
    static const EnumInfo i{"CursorMode", {{"Auto", 0}, {"ForceSoftware", 1}}};
    return i;
  }
};

struct CursorState {
  Ref<Texture2D> texture;  // none: the system pointer
  Vector2 hotspot;
  CursorMode mode = CursorMode::Auto;
};

// Replaces the cursor for the whole process until the next call.
void setCursor(Texture2D* texture, Vector2 hotspot, CursorMode mode);
const CursorState& currentCursor();

}  // namespace adv
