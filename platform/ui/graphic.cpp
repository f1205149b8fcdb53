#include "platform/ui/graphic.h"

#include <nlohmann/json.hpp>

#include "platform/graphics/graphics_fields.h"
#include "platform/reflect/field_checks.h"
#include "platform/reflect/type_registry.h"

namespace adv {

void Graphic::reflect(TypeBuilder<Graphic>& type) {
  type.field("color", &Graphic::color, checks::colorChannels)
      .field("raycastTarget", &Graphic::raycastTarget)
      .jsonField(
          "material", ValueCodec<std::string>::type(),
          [](Graphic& g, const nlohmann::json& j, ContentContext& c) -> Result<void> {
            auto m = materialFromJson(g.scene(), j);
            if (!m) return fail(m.error());
            g.material = std::move(*m);
            return {};
          },
          [](const Graphic& g) { return materialValue(g.material); },
          [](const Graphic& g, nlohmann::json& out) { materialJson(g.material, out); });
}

}  // namespace adv
