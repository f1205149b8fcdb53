/*
 * Each of the two operations hands its own texture and the shared hotspot to setCursor(). Nothing
 * records which picture is showing, so calling one twice simply sets it again.
 */
#include "settings_panel/switch_cursor.h"

#include "platform/graphics/cursor.h"
#include "platform/graphics/graphics_fields.h"
#include "platform/reflect/field_checks.h"
#include "platform/reflect/type_registry.h"

namespace adv {

void SwitchCursor::changeFinger() {
  setCursor(cursorTexture.get(), center, CursorMode::ForceSoftware);
}

// Stays in software mode with a texture of its own, unlike SetCursor::resetCursor(), which passes
// null and Auto.
void SwitchCursor::changeNone() {
  setCursor(noTexture.get(), center, CursorMode::ForceSoftware);
}

void SwitchCursor::reflect(TypeBuilder<SwitchCursor>& type) {
  type.summary("Switches the cursor between a pointing picture and a plain one.")
      .field("cursorTexture", &SwitchCursor::cursorTexture)
      .field("noTexture", &SwitchCursor::noTexture)
      .field("center", &SwitchCursor::center, checks::finite)
      .op("changeFinger", &SwitchCursor::changeFinger)
      .op("changeNone", &SwitchCursor::changeNone);
}

}  // namespace adv
