/*
 * Hands the drawing's five component classes to a type registry in one call. Another component
 * class of the drawing needs its own add here to be registered with them.
 */
#include "platform/drawing/register_drawing_types.h"

#include "platform/drawing/drawing_events.h"
#include "platform/drawing/drawing_manager.h"
#include "platform/drawing/drawing_tool.h"
#include "platform/drawing/thickness_setting.h"
#include "platform/drawing/tool_content.h"
#include "platform/reflect/type_registry.h"

namespace adv {

void registerDrawingTypes(TypeRegistry& registry) {
  registry.add<DrawingManager>();
  registry.add<DrawingEvents>();
  registry.add<DrawingTool>();
  registry.add<ToolContent>();
  registry.add<ThicknessSetting>();
}

}  // namespace adv
