#pragma once
// A tool content: what a tool lays down, a colour or, when `pattern` is set, that picture
// tiled from the drawing's bottom-left corner. The drawing takes it for its current tool
// when it is selected (DrawingEvents::selectContent).
#include <optional>

#include "platform/drawing/drawing_canvas.h"
#include "platform/graphics/texture2d.h"
#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace adv {

template <class T>
class TypeBuilder;

class ToolContent : public Component {
  ADV_COMPONENT(ToolContent, "ToolContent")
 public:
  Color color = Color::black();
  Ref<Texture2D> pattern;  // none: the colour

  // The pattern's pixels, made from the texture on first use; nullptr without a pattern.
  const DrawingCanvas* patternPixels();

  static void reflect(TypeBuilder<ToolContent>& type);

 private:
  std::optional<DrawingCanvas> pixels_;
  const Texture2D* madeFrom_ = nullptr;
};

}  // namespace adv
