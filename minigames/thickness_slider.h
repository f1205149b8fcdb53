#pragma once
// A thickness slider's component: onValueChange(v) sets the thickness setting on its object
// to v and scales the `cursor` preview to (v, v, v); sunbmit() hands the setting to
// `eventer`, which makes it the drawing's thickness for new strokes.
#include "platform/drawing/drawing_events.h"
#include "platform/drawing/thickness_setting.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

namespace adv {

template <class T>
class TypeBuilder;

class ThicknessSlider : public Component {
  ADV_COMPONENT(ThicknessSlider, "ThicknessSlider")
 public:
  Ref<DrawingEvents> eventer;
  Ref<SceneObject> cursor;

  void onValueChange(float v);
  void sunbmit();

  void onCreate() override;
  static void reflect(TypeBuilder<ThicknessSlider>& type);

 private:
  Ref<ThicknessSetting> thicknessSize;
};

}  // namespace adv
