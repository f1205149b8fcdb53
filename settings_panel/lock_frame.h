#pragma once
// Sets the target frame rate to 60 when created.
#include "platform/scene/component.h"

namespace adv {

template <class T>
class TypeBuilder;

class LockFrame : public Component {
  ADV_COMPONENT(LockFrame, "LockFrame")
 public:
  static void reflect(TypeBuilder<LockFrame>& type);

 protected:
  void onCreate() override;
};

}  // namespace adv
