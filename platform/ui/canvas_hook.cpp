#include "platform/ui/canvas_hook.h"

namespace adv {
namespace {
// Constant-initialised, so it holds its value before any initialiser that sets it runs.
CanvasHook installed;
}  // namespace

void setCanvasHook(CanvasHook hook) {
  installed = hook;
}

const CanvasHook& canvasHook() {
  return installed;
}

}  // namespace adv
