#include "platform/camera/camera.h"
#include "platform/reflect/type_registry.h"

namespace adv {

void registerCameraTypes(TypeRegistry& registry) {
  registry.add<Camera>();
}

}  // namespace adv
