/*
 * Writes the screen's full-screen flag and target frame rate and the input's two switches as JSON;
 * a composition mode that has no listed name becomes an empty string.
 */
#include "platform/camera/internal/display_section.h"

#include <nlohmann/json.hpp>

#include "platform/scene/scene.h"

namespace adv {

void dumpDisplaySection(const Scene& scene, nlohmann::json& out) {
  const std::string* composition = EnumTraits<CompositionMode>::info().nameOf(
      static_cast<int>(scene.input().imeCompositionMode()));
  out = {{"fullScreen", scene.screen().fullScreen},
         {"targetFrameRate", scene.screen().targetFrameRate},
         {"compositionMode", composition ? *composition : ""},
         {"multiTouch", scene.input().multiTouchEnabled()}};
}

}  // namespace adv
