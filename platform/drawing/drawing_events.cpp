/*
 * Passes selections from the interface on to a DrawingManager. Each handler asks target for the
 * manager and does nothing more when there is none, as target has already logged a warning.
 */
#include "platform/drawing/drawing_events.h"

#include "platform/log/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"

namespace adv {

// An assigned manager is used as it is. Otherwise the scene is searched at each selection until a
// drawing is found, which is then kept in `manager`.
DrawingManager* DrawingEvents::target() {
  if (!manager) manager = findDrawingManager(scene());
  if (!manager)
    engineLog().warningf("DrawingEvents on {}: there is no drawing to select for",
                         sceneObject().name());
  return manager.get();
}

void DrawingEvents::selectTool(DrawingTool* tool) {
  // A null tool is passed on, because the manager warns about it itself; the same holds for a null
  // content.
  if (auto* m = target()) m->selectTool(tool);
}

void DrawingEvents::selectContent(ToolContent* content) {
  if (auto* m = target()) m->selectContent(content);
}

void DrawingEvents::selectThickness(const ThicknessSetting* thickness) {
  DrawingManager* m = target();
  if (!m) return;
  // Checked here because the setting is read before the manager is called.
  if (!thickness) {
    engineLog().warningf("DrawingEvents on {}: no thickness setting to select",
                         sceneObject().name());
    return;
  }
  m->setThickness(thickness->value);
}

void DrawingEvents::reflect(TypeBuilder<DrawingEvents>& type) {
  type.summary("Receives the interface's tool, content and thickness selections for the drawing.")
      .field("manager", &DrawingEvents::manager);
}

}  // namespace adv
