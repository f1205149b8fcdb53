#pragma once
// A drawing tool:
//   Brush   antialiased strokes with round caps and joins, in the tool's content
//   Pencil  the same with hard edges
//   Filler  fills the region under the pointer, bounded by the drawing's lines
//   Eraser  strokes that put back the clean page (paper and line art)
// `content` is what the tool lays down (none: black); selecting a tool content while the
// tool is current replaces it. `contents`, when set, is the panel of the tool's contents:
// shown when the tool is selected, hidden when another tool is.
#include "platform/drawing/tool_content.h"
#include "platform/reflect/value_codec.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

namespace adv {

template <class T>
class TypeBuilder;

enum class DrawingToolKind { Brush, Pencil, Filler, Eraser };

template <>
struct EnumTraits<DrawingToolKind> {
  static const EnumInfo& info() {
    static const EnumInfo i = enumInfo<DrawingToolKind>(
        "DrawingToolKind", {{"Brush", DrawingToolKind::Brush},
                            {"Pencil", DrawingToolKind::Pencil},
                            {"Filler", DrawingToolKind::Filler},
                            {"Eraser", DrawingToolKind::Eraser}});
    return i;
  }
};

class DrawingTool : public Component {
  ADV_COMPONENT(DrawingTool, "DrawingTool")
 public:
  DrawingToolKind kind = DrawingToolKind::Brush;
  Ref<ToolContent> content;
  Ref<SceneObject> contents;

  static void reflect(TypeBuilder<DrawingTool>& type);
};

}  // namespace adv
