#pragma once
// A thickness setting: the line thickness a thickness control offers, in drawing pixels
// across. The drawing takes it when it is selected (DrawingEvents::selectThickness).
#include "platform/scene/component.h"

namespace adv {

template <class T>
class TypeBuilder;

class ThicknessSetting : public Component {
  ADV_COMPONENT(ThicknessSetting, "ThicknessSetting")
 public:
  float value = 8;

  static void reflect(TypeBuilder<ThicknessSetting>& type);
};

}  // namespace adv
