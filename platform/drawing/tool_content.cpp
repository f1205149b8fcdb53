/*
 * Gives a tool content's pattern as canvas pixels, kept between calls, and registers its fields.
 */
#include "platform/drawing/tool_content.h"

#include "platform/graphics/graphics_fields.h"
#include "platform/reflect/field_checks.h"
#include "platform/reflect/type_registry.h"

namespace adv {

const DrawingCanvas* ToolContent::patternPixels() {
  Texture2D* texture = pattern.get();
  if (!texture) return nullptr;
  // Converts again only when a different texture is set. A failed conversion returns null, and the
  // drawing then uses the plain colour.
  if (madeFrom_ != texture || !pixels_) {
    auto made = canvasFromTexture(*texture);
    if (!made) return nullptr;
    pixels_.emplace(std::move(*made));
    madeFrom_ = texture;
  }
  return &*pixels_;
}

void ToolContent::reflect(TypeBuilder<ToolContent>& type) {
  type.summary("What a drawing tool lays down: a colour, or a picture tiled in the stroke.")
      .field("color", &ToolContent::color, checks::colorChannels)
      .field("pattern", &ToolContent::pattern);
}

}  // namespace adv
