#pragma once
// Scales its object once, when it first runs, by the main camera's aspect ratio against
// 16:9: narrower screens shrink it by asp / (16/9) (4:3 gives 0.75), 16:9 leaves it as it is,
// and every wider screen shrinks it by a fixed 0.93. Without a main camera it does nothing.
#include "platform/scene/component.h"

namespace adv {

template <class T>
class TypeBuilder;

class ScaleBasedOnAspect : public Component {
  ADV_COMPONENT(ScaleBasedOnAspect, "ScaleBaseonAspect")
 public:
  float asp = 0;         // the camera's aspect ratio, as measured
  float scale = 1;       // the factor applied
  float defaultAsp = 0;  // the reference ratio

  static void reflect(TypeBuilder<ScaleBasedOnAspect>& type);

 protected:
  void onStart() override;
};

}  // namespace adv
