#pragma once
// Shows its cursor picture in place of the system pointer as soon as it first runs, and on
// doSetCursor(); resetCursor() brings the system pointer back. The cursor is process-wide:
// the last call wins, also across scenes.
#include "platform/graphics/texture2d.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace adv {

template <class T>
class TypeBuilder;

class SetCursor : public Component {
  ADV_COMPONENT(SetCursor, "SetCursor")
 public:
  static void reflect(TypeBuilder<SetCursor>& type);

  Ref<Texture2D> cursorTexture;
  Vector2 center;  // the hotspot, in pixels from the picture's top-left corner

  void doSetCursor();
  void resetCursor();

  void onStart() override { doSetCursor(); }
};

}  // namespace adv
