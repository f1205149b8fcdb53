/*
 * Holds a text and measures the size it needs, gathering its fields into fresh TextSettings for
 * every measurement. Nothing measured is kept, so a changed font or size counts from the next
 * call.
 */
#include "platform/ui/text.h"

#include "platform/graphics/texture_store.h"
#include "platform/reflect/field_checks.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"
#include "platform/ui/layout/layout_rebuilder.h"
#include "platform/ui/rect_transform.h"

namespace adv {

TextSettings Text::settings() const {
  TextSettings s;
  s.font = font;
  // Without a texture store in the scene, the content folder keeps its default.
  if (auto* store = scene().findService<TextureStore>()) s.contentFolder = store->contentFolder();
  // BoldAndItalic sets both flags.
  s.base = {color, fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic,
            fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic, fontSize};
  s.richText = supportRichText;
  s.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
  s.lineSpacing = lineSpacing;
  return s;
}

void Text::setText(std::u16string text) {
  // Writing the same text again, as a label refreshed every frame may do, costs no layout rebuild.
  if (text == text_) return;
  text_ = std::move(text);
  LayoutRebuilder::markLayoutForRebuild(sceneObject());
}

float Text::preferredWidth() const {
  // The width of 0 stands for no wrapping limit, so the element's present width has no influence.
  return preferredTextSize(text_, settings(), 0).x;
}

float Text::preferredHeight() const {
  auto* rt = getComponent<RectTransform>();
  // Uses the rectangle's present width, so the width must be settled before the height is read. An
  // element without a rectangle is measured with 0, as for the preferred width.
  return preferredTextSize(text_, settings(), rt ? rt->rect().width : 0).y;
}

void Text::reflect(TypeBuilder<Text>& type) {
  type.summary("A text element: UTF-16 text, rich-text flag, font, style, size, alignment, colour.")
      .property("text", &Text::text, &Text::setText)
      .field("supportRichText", &Text::supportRichText)
      .field("fontStyle", &Text::fontStyle)
      .field("fontSize", &Text::fontSize)
      .field("font", &Text::font)
      .field("alignment", &Text::alignment)
      .field("horizontalOverflow", &Text::horizontalOverflow)
      .field("lineSpacing", &Text::lineSpacing, checks::notNegative)
      .readOnly("preferredWidth", &Text::preferredWidth)
      .readOnly("preferredHeight", &Text::preferredHeight)
      .base<Graphic>();
}

}  // namespace adv
