/*
 * Maps the progress of a tween to an eased fraction by picking one of Tweeny's curves, and
 * supplies the table that links each curve's name to its enumerator. A new curve needs an
 * enumerator in the header, an entry in the name table and a case in ease(). The table and the
 * switch are independent of each other, so a curve missing from one does not show up in the other.
 */
#include "platform/tween/easing.h"

#include <algorithm>

#include <tweeny/easing.h>

namespace adv {

const EnumInfo& EnumTraits<EaseType>::info() {
  using E = EaseType;
  // Built on the first call and shared by all later ones, so the returned reference stays valid
  // until the program's static objects are destroyed. Each name is paired with its enumerator
  // explicitly, so the order of the entries need not follow the enumeration.
  static const EnumInfo i = enumInfo<EaseType>(
      "EaseType",
      {{"linear", E::linear},
       {"quadraticIn", E::quadraticIn}, {"quadraticOut", E::quadraticOut}, {"quadraticInOut", E::quadraticInOut},
       {"cubicIn", E::cubicIn}, {"cubicOut", E::cubicOut}, {"cubicInOut", E::cubicInOut},
       {"quarticIn", E::quarticIn}, {"quarticOut", E::quarticOut}, {"quarticInOut", E::quarticInOut},
       {"quinticIn", E::quinticIn}, {"quinticOut", E::quinticOut}, {"quinticInOut", E::quinticInOut},
       {"sinusoidalIn", E::sinusoidalIn}, {"sinusoidalOut", E::sinusoidalOut},
       {"sinusoidalInOut", E::sinusoidalInOut},
       {"exponentialIn", E::exponentialIn}, {"exponentialOut", E::exponentialOut},
       {"exponentialInOut", E::exponentialInOut},
       {"circularIn", E::circularIn}, {"circularOut", E::circularOut}, {"circularInOut", E::circularInOut},
       {"backIn", E::backIn}, {"backOut", E::backOut}, {"backInOut", E::backInOut},
       {"elasticIn", E::elasticIn}, {"elasticOut", E::elasticOut}, {"elasticInOut", E::elasticInOut},
       {"bounceIn", E::bounceIn}, {"bounceOut", E::bounceOut}, {"bounceInOut", E::bounceInOut}});
  return i;
}

namespace {

// Runs a curve from 0 to 1, so that its result is the fraction of the change itself: quadraticIn
// at t = 0.5 gives 0.25. The `template` keyword is required because Curve is a template parameter,
// and without it the `<` would be read as a comparison.
template <class Curve>
float run(const Curve& curve, float t) {
  return curve.template run<float>(t, 0.0f, 1.0f);
}

}  // namespace

float ease(EaseType type, float t) {
  using e = tweeny::easing;
  // Progress past either end lands exactly on it, so 1.3 becomes 1 and returns below without
  // reaching a curve.
  t = std::clamp(t, 0.0f, 1.0f);
  // The ends are exact whatever the curve's rounding.
  if (t == 0.0f) return 0.0f;
  if (t == 1.0f) return 1.0f;
  switch (type) {
    case EaseType::linear: return run(e::linear, t);
    case EaseType::quadraticIn: return run(e::quadraticIn, t);
    case EaseType::quadraticOut: return run(e::quadraticOut, t);
    case EaseType::quadraticInOut: return run(e::quadraticInOut, t);
    case EaseType::cubicIn: return run(e::cubicIn, t);
    case EaseType::cubicOut: return run(e::cubicOut, t);
    case EaseType::cubicInOut: return run(e::cubicInOut, t);
    case EaseType::quarticIn: return run(e::quarticIn, t);
    case EaseType::quarticOut: return run(e::quarticOut, t);
    case EaseType::quarticInOut: return run(e::quarticInOut, t);
    case EaseType::quinticIn: return run(e::quinticIn, t);
    case EaseType::quinticOut: return run(e::quinticOut, t);
    case EaseType::quinticInOut: return run(e::quinticInOut, t);
    case EaseType::sinusoidalIn: return run(e::sinusoidalIn, t);
    case EaseType::sinusoidalOut: return run(e::sinusoidalOut, t);
    case EaseType::sinusoidalInOut: return run(e::sinusoidalInOut, t);
    case EaseType::exponentialIn: return run(e::exponentialIn, t);
    case EaseType::exponentialOut: return run(e::exponentialOut, t);
    case EaseType::exponentialInOut: return run(e::exponentialInOut, t);
    case EaseType::circularIn: return run(e::circularIn, t);
    case EaseType::circularOut: return run(e::circularOut, t);
    case EaseType::circularInOut: return run(e::circularInOut, t);
    // The back and elastic curves leave [0, 1] on the way, and the result is not clamped: backIn
    // at 0.5 gives about -0.088. Callers must cope with fractions below 0 and above 1.
    case EaseType::backIn: return run(e::backIn, t);
    case EaseType::backOut: return run(e::backOut, t);
    case EaseType::backInOut: return run(e::backInOut, t);
    case EaseType::elasticIn: return run(e::elasticIn, t);
    case EaseType::elasticOut: return run(e::elasticOut, t);
    case EaseType::elasticInOut: return run(e::elasticInOut, t);
    case EaseType::bounceIn: return run(e::bounceIn, t);
    case EaseType::bounceOut: return run(e::bounceOut, t);
    case EaseType::bounceInOut: return run(e::bounceInOut, t);
  }
  // Reached only for a value that is none of the enumerators, which then eases linearly.
  return t;
}

}  // namespace adv
