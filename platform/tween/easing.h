#pragma once
// Easing curves and loop kinds of tweens, by the names content uses. The curves are
// Tweeny's; ease() maps a pass's progress in [0, 1] to the eased fraction of the change.
#include "platform/reflect/value_codec.h"

namespace adv {

enum class EaseType {
  linear,
  quadraticIn, quadraticOut, quadraticInOut,
  cubicIn, cubicOut, cubicInOut,
  quarticIn, quarticOut, quarticInOut,
  quinticIn, quinticOut, quinticInOut,
  sinusoidalIn, sinusoidalOut, sinusoidalInOut,
  exponentialIn, exponentialOut, exponentialInOut,
  circularIn, circularOut, circularInOut,
  backIn, backOut, backInOut,
  elasticIn, elasticOut, elasticInOut,
  bounceIn, bounceOut, bounceInOut,
};

enum class LoopType { none, loop, pingPong };

template <>
struct EnumTraits<EaseType> {
  static const EnumInfo& info();
};

template <>
struct EnumTraits<LoopType> {
  static const EnumInfo& info() {
    static const EnumInfo i = enumInfo<LoopType>(
        "LoopType", {{"none", LoopType::none}, {"loop", LoopType::loop}, {"pingPong", LoopType::pingPong}});
    return i;
  }
};

// The eased fraction at progress t (clamped to [0, 1]); 0 at t = 0 and 1 at t = 1.
float ease(EaseType type, float t);

}  // namespace adv
