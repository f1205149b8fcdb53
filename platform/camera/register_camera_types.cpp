/*
 * Adds the Camera type and a "display" scene section, produced by dumpDisplaySection, to the
 * registry.
 */
#include "platform/camera/camera.h"
#include "platform/camera/internal/display_section.h"
#include "platform/reflect/type_registry.h"

namespace adv {

void registerCameraTypes(TypeRegistry& registry) {
  registry.add<Camera>();
  registry.addSceneSection("display", {}, dumpDisplaySection);
}

}  // namespace adv
