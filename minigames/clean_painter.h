#pragma once
// A clear button's component: click() clears the scene's drawing (what was drawn goes and
// its undo history empties).
#include "platform/scene/component.h"

namespace adv {

template <class T>
class TypeBuilder;

class CleanPainter : public Component {
  ADV_COMPONENT(CleanPainter, "CleanPainter")
 public:
  void click();

  static void reflect(TypeBuilder<CleanPainter>& type);
};

}  // namespace adv
