#pragma once
// A tool or colour toggle's component: click() (bound to the toggle's value change; its
// argument is not used) does nothing while the toggle is off; while it is on it logs "ok"
// and selects, through `eventer`, the tool on its object and then the tool content on it.
#include "platform/controls/toggle.h"
#include "platform/drawing/drawing_events.h"
#include "platform/drawing/drawing_tool.h"
#include "platform/drawing/tool_content.h"
#include "platform/scene/component.h"

namespace adv {

template <class T>
class TypeBuilder;

class ToggleTool : public Component {
  ADV_COMPONENT(ToggleTool, "ToggleTool")
 public:
  Ref<DrawingEvents> eventer;

  void click(bool v);

  void onCreate() override;
  static void reflect(TypeBuilder<ToggleTool>& type);

 private:
  Ref<DrawingTool> tool;
  Ref<Toggle> toggle;
  Ref<ToolContent> toolContent;
};

}  // namespace adv
