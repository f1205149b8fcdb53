/*
 * Puts a software-drawn picture in place of the pointer and drops it again on request. Both ways
 * go through setCursor(), and the component does not remember which cursor was shown before.
 */
#include "settings_panel/set_cursor.h"

#include "platform/graphics/cursor.h"
#include "platform/graphics/graphics_fields.h"
#include "platform/reflect/field_checks.h"
#include "platform/reflect/type_registry.h"

namespace adv {

void SetCursor::doSetCursor() {
  setCursor(cursorTexture.get(), center, CursorMode::ForceSoftware);
}

void SetCursor::resetCursor() {
  // Without a texture the hotspot has nothing to refer to, so it is zero.
  setCursor(nullptr, {0, 0}, CursorMode::Auto);
}

// The reset is offered by name as resetCusor, unlike the method; content that calls it depends on
// that spelling.
void SetCursor::reflect(TypeBuilder<SetCursor>& type) {
  type.summary(
          "Shows its cursor picture when it first runs; resetCusor brings the system pointer back.")
      .field("cursorTexture", &SetCursor::cursorTexture)
      .field("center", &SetCursor::center, checks::finite)
      .op("doSetCursor", &SetCursor::doSetCursor)
      .op("resetCusor", &SetCursor::resetCursor);
}

}  // namespace adv
