/*
 * Keeps one process-wide cursor state in a function-local static, built on first use, which
 * setCursor replaces whole.
 */
#include "platform/graphics/cursor.h"

namespace adv {

namespace {
CursorState& cursorSlot() {
  static CursorState state;
  return state;
}
}  // namespace

void setCursor(Texture2D* texture, Vector2 hotspot, CursorMode mode) {
  cursorSlot() = {Ref<Texture2D>(texture), hotspot, mode};
}

const CursorState& currentCursor() {
  return cursorSlot();
}

}  // namespace adv
