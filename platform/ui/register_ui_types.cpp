#include "platform/reflect/type_registry.h"
#include "platform/ui/text.h"

namespace adv {

void registerUiTypes(TypeRegistry& registry) {
  registry.component<Text>()
      .summary("A text element: UTF-16 text, rich-text flag, font style, size and colour.")
      .property<std::u16string>("text", [](const Text& t) { return t.text(); },
                                [](Text& t, std::u16string v) { t.setText(std::move(v)); })
      .field("supportRichText", &Text::supportRichText)
      .field("fontStyle", &Text::fontStyle)
      .field("fontSize", &Text::fontSize)
      .field("color", &Text::color);
}

}  // namespace adv
