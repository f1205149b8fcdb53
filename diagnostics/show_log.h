#pragma once
// ShowLog: an on-screen log. write(t) appends `t` and a carriage return and line feed to the
// text of `label`; the text only grows. Without a label, write does nothing.
#include <string>

#include "platform/scene/component.h"

namespace adv {

template <class T>
class TypeBuilder;
class Text;

class ShowLog : public Component {
  ADV_COMPONENT(ShowLog, "ShowLog")
 public:
  Ref<Text> label;

  void write(std::u16string t);

  static void reflect(TypeBuilder<ShowLog>& type);
};

}  // namespace adv
