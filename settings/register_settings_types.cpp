#include "settings/register_settings_types.h"

#include "platform/reflect/type_registry.h"
#include "settings/capture_frame.h"
#include "settings/set_cursor.h"
#include "settings/switch_cursor.h"
#include "settings/test_texture_render.h"

namespace adv {

void registerSettingsTypes(TypeRegistry& registry) {
  registry.add<SetCursor>();
  registry.add<SwitchCursor>();
  registry.add<CaptureFrame>();
  registry.add<TestTextureRender>();
}

}  // namespace adv
