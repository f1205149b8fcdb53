#pragma once
// The settings of one tween, read from the argument table content passes (a record of
// named values): "time" or "speed", "delay", "easetype", "looptype", "onstart",
// "onstartparams", "oncomplete", "oncompleteparams", "ignoretimescale", "name",
// "includechildren", and the value key of the tween's kind. Keys the kind does not use are
// ignored; a missing key takes its default.
#include <string>

#include "platform/core/result.h"
#include "platform/math/color.h"
#include "platform/math/math.h"
#include "platform/reflect/value.h"
#include "platform/tween/easing.h"

namespace adv {

enum class TweenKind { ColorFrom, ColorTo, FadeTo, MoveTo, ScaleTo, RotateTo };

struct TweenSettings {
  TweenKind kind = TweenKind::ColorTo;
  float time = 1;          // seconds of one pass; negative when "speed" decides it
  float speed = -1;        // units per second, used when "time" is not given
  float delay = 0;
  EaseType ease = EaseType::linear;
  LoopType loop = LoopType::none;
  bool ignoreTimeScale = false;
  bool includeChildren = false;
  std::u16string name;
  std::u16string onStart, onComplete;
  Value onStartParams, onCompleteParams;
  Color color;             // "color": colour-from and colour-to
  float alpha = 1;         // "alpha": fade-to
  Vector3 vector;          // "position", "scale" or "rotation" (Euler degrees)
};

// The tween type stop-by-type names: "color" for the colour kinds and the fade, "move",
// "scale", "rotate".
std::string_view tweenTypeOf(TweenKind kind);

// Reads a table; an unknown easing or loop name, a value of the wrong kind, a negative or
// non-finite time, speed or delay, or a missing value key is an error naming the key.
Result<TweenSettings> readTweenSettings(TweenKind kind, const ValueRecord& args);

}  // namespace adv
