/*
 * Wipes the drawing of the component's own scene from a click operation exposed through
 * reflection.
 */
#include "minigames/clean_painter.h"

#include "platform/drawing/drawing_manager.h"
#include "platform/reflect/type_registry.h"

namespace adv {

void CleanPainter::click() {
  // In a scene without a drawing manager the click does nothing.
  if (DrawingManager* manager = findDrawingManager(scene())) manager->clear();
}

void CleanPainter::reflect(TypeBuilder<CleanPainter>& type) {
  type.summary("Clears the scene's drawing when clicked.").op("click", &CleanPainter::click);
}

}  // namespace adv
