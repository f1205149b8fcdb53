#include "settings/register_settings_types.h"

#include "platform/graphics/graphics_fields.h"
#include "platform/reflect/type_registry.h"
#include "settings/capture_frame.h"
#include "settings/set_cursor.h"
#include "settings/switch_cursor.h"
#include "settings/test_texture_render.h"

namespace adv {

void registerSettingsTypes(TypeRegistry& registry) {
  registry.component<SetCursor>()
      .summary("Shows its cursor picture when it first runs; resetCusor brings the system pointer back.")
      .rawField(textureField<SetCursor>("cursorTexture", &SetCursor::cursorTexture))
      .field("center", &SetCursor::center)
      .op("doSetCursor", &SetCursor::doSetCursor)
      .op("resetCusor", &SetCursor::resetCusor);

  registry.component<SwitchCursor>()
      .summary("Switches the cursor between a pointing picture and a plain one.")
      .rawField(textureField<SwitchCursor>("cursorTexture", &SwitchCursor::cursorTexture))
      .rawField(textureField<SwitchCursor>("noTexture", &SwitchCursor::noTexture))
      .field("center", &SwitchCursor::center)
      .op("changeFinger", &SwitchCursor::changeFinger)
      .op("changeNone", &SwitchCursor::changeNone);

  registry.component<CaptureFrame>()
      .summary("Captures the framed area of the drawn screen into a texture shown by a target image.")
      .field("window", &CaptureFrame::window)
      .field("frame", &CaptureFrame::frame)
      .field("target", &CaptureFrame::target)
      .field("basePoint", &CaptureFrame::basePoint)
      .rawField(textureField<CaptureFrame>("texture", &CaptureFrame::texture))
      .property<std::string>("sprite", [](const CaptureFrame& c) { return c.sprite ? c.sprite->name : std::string(); })
      .op("captureAndStore", &CaptureFrame::captureAndStore)
      .op("colseWindow", &CaptureFrame::colseWindow);

  registry.component<TestTextureRender>()
      .summary("Replaces its sprite renderer's picture with a transparent one of the same size, once.")
      .property<Rect>("rect", [](const TestTextureRender& t) { return t.rect(); });
}

}  // namespace adv
