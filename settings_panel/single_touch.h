#pragma once
// When it first runs, turns multi-touch off: only one touch is reported.
#include "platform/scene/component.h"

namespace adv {

template <class T>
class TypeBuilder;

class SingleTouch : public Component {
  ADV_COMPONENT(SingleTouch, "SingleTouch")
 public:
  static void reflect(TypeBuilder<SingleTouch>& type);

 protected:
  void onStart() override;
};

}  // namespace adv
