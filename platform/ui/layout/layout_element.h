#pragma once
// Overrides the sizes the layout system reads from an element: each of min, preferred and
// flexible width and height that is 0 or more replaces the value the element's own parts
// give (a negative value, the default -1, leaves it). `ignoreLayout` takes the element out
// of its parent group's layout altogether.
#include "platform/scene/component.h"

namespace adv {

template <class T>
class TypeBuilder;

class LayoutElement : public Component {
  ADV_COMPONENT(LayoutElement, "LayoutElement")
 public:
  bool ignoreLayout = false;
  float minWidth = -1;
  float minHeight = -1;
  float preferredWidth = -1;
  float preferredHeight = -1;
  float flexibleWidth = -1;
  float flexibleHeight = -1;

  void onEnable() override;
  void onDisable() override;
  static void reflect(TypeBuilder<LayoutElement>& type);
};

}  // namespace adv
