/*
 * Turns a toggle's change into a tool selection, using the components that onCreate looked up on
 * the same object.
 */
#include "minigames/toggle_tool.h"

#include "platform/log/log.h"
#include "platform/reflect/type_registry.h"

namespace adv {

void ToggleTool::onCreate() {
  tool = getComponent<DrawingTool>();
  toggle = getComponent<Toggle>();
  toolContent = getComponent<ToolContent>();
}

void ToggleTool::click(bool) {
  // The toggle's own state decides, not the argument; an object without a toggle counts as off.
  if (!toggle || !toggle->isOn()) return;
  engineLog().log("ok");
  if (!eventer) return;
  if (tool) eventer->selectTool(tool.get());
  if (toolContent) eventer->selectContent(toolContent.get());
}

void ToggleTool::reflect(TypeBuilder<ToggleTool>& type) {
  type.summary("Selects the tool and tool content on its object while its toggle is on.")
      .needs<Toggle>()
      .field("eventer", &ToggleTool::eventer)
      .op("click", &ToggleTool::click, {"v"});
}

}  // namespace adv
