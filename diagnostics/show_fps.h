#pragma once
// ShowFPS: measures the frame rate over intervals of `f_UpdateInterval` real seconds
// (unaffected by the time scale and pauses) and shows it in the overlay as "FPS:" and the
// rate with two decimals, in the area 0, 100, 200 x 200 from the screen's top-left corner.
// Until the first interval ends it reads FPS:0.00. Counting costs the same every frame;
// the text is formatted only when a frame is drawn.
#include "platform/scene/component.h"
#include "platform/ui/overlay_gui.h"

namespace adv {

template <class T>
class TypeBuilder;

class ShowFPS : public Component, public OverlayGui {
  ADV_COMPONENT(ShowFPS, "ShowFPS")
 public:
  float f_UpdateInterval = 0.5f;

  float fps() const { return f_Fps; }
  void onOverlay(OverlayPainter& painter) override;

  static void reflect(TypeBuilder<ShowFPS>& type);

 protected:
  void onStart() override;
  void onUpdate() override;

 private:
  float now() const;

  float f_LastInterval = 0;
  int i_Frames = 0;
  float f_Fps = 0;
};

}  // namespace adv
