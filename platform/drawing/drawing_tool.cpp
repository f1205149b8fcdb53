/*
 * Describes a drawing tool to the type registry: a summary, then three fields, each name string
 * tied to its member.
 */
#include "platform/drawing/drawing_tool.h"

#include "platform/reflect/type_registry.h"

namespace adv {

void DrawingTool::reflect(TypeBuilder<DrawingTool>& type) {
  type.summary("A drawing tool (brush, pencil, filler or eraser) with its current content.")
      .field("kind", &DrawingTool::kind)
      .field("content", &DrawingTool::content)
      .field("contents", &DrawingTool::contents);
}

}  // namespace adv
