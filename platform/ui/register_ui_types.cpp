#include "platform/content/call_list.h"
#include "platform/content/content_context.h"
#include "platform/reflect/type_registry.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_event_bindings.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace adv {
namespace {

// "rect": the five rectangle values as one record; values left out keep what they were. It
// is also what the scene loader hands an interface element's "rect" to.
FieldInfo rectField() {
  FieldInfo f;
  f.name = "rect";
  f.type = ValueCodec<RectLayout>::type();
  f.get = [](const Object& o) {
    return ValueCodec<RectLayout>::to(static_cast<const RectTransform&>(o).layout());
  };
  f.set = [](Object& o, const Value& v) -> Result<void> {
    auto& rt = static_cast<RectTransform&>(o);
    RectLayout layout = rt.layout();
    if (auto r = ValueCodec<RectLayout>::from(v, layout); !r) return r;
    rt.setLayout(layout);
    return {};
  };
  f.loadJson = [set = f.set, type = f.type](Object& o, const nlohmann::json& j,
                                            ContentContext& ctx) -> Result<void> {
    auto v = ctx.valueFromJson(j, type);
    if (!v) return fail(v.error());
    return set(o, *v);
  };
  return f;
}

}  // namespace

void registerUiTypes(TypeRegistry& registry) {
  registry.component<Text>()
      .summary("A text element: UTF-16 text, rich-text flag, font style, size and colour.")
      .property<std::u16string>(
          "text", [](const Text& t) { return t.text(); },
          [](Text& t, std::u16string v) { t.setText(std::move(v)); })
      .field("supportRichText", &Text::supportRichText)
      .field("fontStyle", &Text::fontStyle)
      .field("fontSize", &Text::fontSize)
      .field<Color>("color", &Text::color)
      .field<bool>("raycastTarget", &Text::raycastTarget);

  registry.component<Image>()
      .summary("An image element: a sprite by name, tinted; catches the pointer if raycastTarget.")
      .field<Color>("color", &Image::color)
      .field("sprite", &Image::sprite)
      .field<bool>("raycastTarget", &Image::raycastTarget);

  registry.component<RectTransform>()
      .summary("The rectangle of an interface element: anchors, pivot, size and position.")
      .rawField(rectField());

  registry.component<Canvas>()
      .summary("A screen overlay for interface elements, in pixels; higher sortingOrder on top.")
      .field("sortingOrder", &Canvas::sortingOrder);

  auto bindings = registry.component<PointerEventBindings>();
  bindings.summary("Pointer events of an element bound to lists of calls.");
  for (const PointerEventKindInfo& kind : pointerEventKinds())
    if (!kind.fieldName.empty())
      bindings.rawField(callListField<PointerEventBindings>(
          std::string(kind.fieldName),
          [k = kind.kind](PointerEventBindings& b) -> CallList& { return b.callsFor(k); }));
}

}  // namespace adv
