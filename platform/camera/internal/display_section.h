#pragma once
// The dump part "display": the screen's full-screen flag and target frame rate, and the
// input's composition mode and multi-touch switch, which settings components change at run
// time. Scene files set the first two in "screen".
#include <nlohmann/json_fwd.hpp>

#include "platform/input/input.h"
#include "platform/reflect/value_codec.h"

namespace adv {

class Scene;

template <>
struct EnumTraits<CompositionMode> {
  static const EnumInfo& info() {
    static const EnumInfo i =
        enumInfo<CompositionMode>("CompositionMode", {{"Auto", CompositionMode::Auto},
                                                      {"On", CompositionMode::On},
                                                      {"Off", CompositionMode::Off}});
    return i;
  }
};

void dumpDisplaySection(const Scene& scene, nlohmann::json& out);

}  // namespace adv
