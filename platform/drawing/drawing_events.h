#pragma once
// The drawing's interface-event component: the interface's controls hand their selections
// (a tool, a tool content, a thickness) to it, and it forwards them to `manager` (none: the
// scene's drawing, found when a selection comes).
#include "platform/drawing/drawing_manager.h"
#include "platform/drawing/thickness_setting.h"
#include "platform/scene/component.h"

namespace adv {

template <class T>
class TypeBuilder;

class DrawingEvents : public Component {
  ADV_COMPONENT(DrawingEvents, "DrawingEvents")
 public:
  Ref<DrawingManager> manager;

  void selectTool(DrawingTool* tool);
  void selectContent(ToolContent* content);
  void selectThickness(const ThicknessSetting* thickness);

  static void reflect(TypeBuilder<DrawingEvents>& type);

 private:
  DrawingManager* target();
};

}  // namespace adv
