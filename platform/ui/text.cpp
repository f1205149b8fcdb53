#include "platform/ui/text.h"

#include "platform/reflect/type_registry.h"

namespace adv {

void Text::reflect(TypeBuilder<Text>& type) {
  type.summary("A text element: UTF-16 text, rich-text flag, font style, size and colour.")
      .property("text", &Text::text, &Text::setText)
      .field("supportRichText", &Text::supportRichText)
      .field("fontStyle", &Text::fontStyle)
      .field("fontSize", &Text::fontSize)
      .base<Graphic>();
}

}  // namespace adv
