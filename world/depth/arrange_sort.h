#pragma once
// Sets its sprite's sorting order from the object's depth coordinate: each 0.1 world units
// nearer (lower z) draws one step further in front, on top of the order set in the editor.
#include <cstdint>

#include "platform/scene/component.h"
#include "platform/sprites/sprite_renderer.h"

namespace adv {

template <class T>
class TypeBuilder;

class ArrangeSort : public Component {
  ADV_COMPONENT(ArrangeSort, "ArrangeSort")
 public:
  // Recompute the order every frame, not only once at start.
  bool everyFrame = false;

  // ceil(z * -10) + `originOrder`, held to the range of an int (`originOrder` itself for a
  // depth that is not a number). The component gives it the order its sprite had when the
  // component first ran, and leaves the order alone while the depth is not a number.
  static int orderForDepth(float z, int originOrder);

  void onStart() override;
  void onUpdate() override;
  static void reflect(TypeBuilder<ArrangeSort>& type);

 private:
  void applyOrder();

  Ref<SpriteRenderer> spr_;
  int originOrder_ = 0;
  // The order last worked out and the bits of the depth it was worked out for (a NaN's,
  // which no worked-out depth has, before the first): most sprites stand still from one
  // frame to the next.
  static constexpr uint32_t kNoDepth = 0x7fc00000;
  int order_ = 0;
  uint32_t orderZ_ = kNoDepth;
};

}  // namespace adv
