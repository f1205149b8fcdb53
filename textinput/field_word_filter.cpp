#include "textinput/field_word_filter.h"

#include <string>

#include "platform/log/log.h"
#include "platform/log/outside_text.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene_object.h"
#include "platform/text/utf.h"
#include "textinput/filter_help.h"

namespace adv {

void FieldWordFilter::reflect(TypeBuilder<FieldWordFilter>& type) {
  type.summary("Masks sensitive words in the text of an input field.")
      .field("field", &FieldWordFilter::field)
      .op("onChange", &FieldWordFilter::onChange);
}

void FieldWordFilter::onChange() {
  InputField* f = field.get();
  if (!f) return;
  if (depth_ >= 2) {
    engineLog().warningf(
        "{}: the masked text of its field changed it again while it was being written back; "
        "left as it is",
        sceneObject().path() + "#PingBi");
    return;
  }
  ++depth_;
  std::u16string read = f->text();
  FilterHelp filter;  // a filter only: it shares the list and is in no scene
  std::u16string result = filter.filter(read) ? filter.replaceResult : read;
  f->setText(result);
  // What the player typed or pasted is text from outside: it cannot make lines of its own.
  engineLog().log("on filter " + outsideText(u8(read)) + " " + outsideText(u8(result)));
  --depth_;
}

}  // namespace adv
