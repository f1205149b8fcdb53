/*
 * Replaces the pointer with a software-drawn picture, and gives it back by passing a null texture.
 */
#include "settings/set_cursor.h"

#include "platform/graphics/cursor.h"

namespace adv {

void SetCursor::doSetCursor() { setCursor(cursorTexture.get(), center, CursorMode::ForceSoftware); }

void SetCursor::resetCusor() { setCursor(nullptr, {0, 0}, CursorMode::Auto); }

}  // namespace adv
