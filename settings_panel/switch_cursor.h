#pragma once
// Two cursor pictures sharing one hotspot: changeFinger() shows the pointing one,
// changeNone() the plain one. It does nothing until one of them is called.
#include "platform/graphics/texture2d.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace adv {

template <class T>
class TypeBuilder;

class SwitchCursor : public Component {
  ADV_COMPONENT(SwitchCursor, "SwitchCursor")
 public:
  static void reflect(TypeBuilder<SwitchCursor>& type);

  Ref<Texture2D> cursorTexture;  // pointing
  Ref<Texture2D> noTexture;      // plain
  Vector2 center;

  void changeFinger();
  void changeNone();
};

}  // namespace adv
