#pragma once
// What a canvas tells the event system, which casts pointer rays on the enabled canvases of
// its scene: enabling a canvas hands it over (creating the scene's event system on first
// use), disabling it takes it back. The event system lives in a module above the interface
// elements, so it sets the hook itself, once per process, as the program starts; with no
// hook set, canvases tell nobody.
namespace adv {

class Canvas;

struct CanvasHook {
  void (*enabled)(Canvas& canvas) = nullptr;
  void (*disabled)(Canvas& canvas) = nullptr;
};

void setCanvasHook(CanvasHook hook);
const CanvasHook& canvasHook();

}  // namespace adv
