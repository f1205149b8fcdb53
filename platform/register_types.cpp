#include "platform/register_types.h"

#include "platform/camera/camera.h"
#include "platform/reflect/type_registry.h"
#include "platform/ui/text.h"

namespace adv {

void registerPlatformTypes(TypeRegistry& registry) {
  registerUiTypes(registry);
  registerCameraTypes(registry);
}

}  // namespace adv
