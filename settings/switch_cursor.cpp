/*
 * Shows one of two cursor pictures, both drawn in software around the same hotspot.
 */
#include "settings/switch_cursor.h"

#include "platform/graphics/cursor.h"

namespace adv {

void SwitchCursor::changeFinger() { setCursor(cursorTexture.get(), center, CursorMode::ForceSoftware); }

void SwitchCursor::changeNone() { setCursor(noTexture.get(), center, CursorMode::ForceSoftware); }

}  // namespace adv
