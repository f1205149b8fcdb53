/*
 * Turns the loosely typed arguments of a tween into a checked TweenSettings, and names the type
 * each kind of tween belongs to. The small readers share one convention: an argument that is
 * absent or none succeeds and leaves the output as it was, so the defaults of TweenSettings stand.
 * readValue differs, as the target value its kind needs must be present. readTweenSettings settles
 * time against speed first, then runs the other readers and returns the first error in their
 * order.
 */
#include "platform/tween/tween_settings.h"

#include <cmath>

#include "platform/text/utf.h"

namespace adv {

// Several kinds can share a type: a fade counts as "color", so the type alone does not tell it
// from a colour tween.
std::string_view tweenTypeOf(TweenKind kind) {
  switch (kind) {
    case TweenKind::ColorFrom:
    case TweenKind::ColorTo:
    case TweenKind::FadeTo: return "color";
    case TweenKind::MoveTo: return "move";
    case TweenKind::ScaleTo: return "scale";
    case TweenKind::RotateTo: return "rotate";
  }
  return "";
}

namespace {

Result<void> wrong(std::string_view key, const Value& v, std::string_view wanted) {
  return fail("tween argument \"" + std::string(key) + "\" must be " + std::string(wanted) +
              ", not " + describe(v));
}

Result<void> readSeconds(const ValueRecord& args, std::string_view key, float& out) {
  const Value* v = args.find(key);
  if (!v || v->isNone()) return {};
  float f;
  if (!v->asFloat(f)) return wrong(key, *v, "a number");
  // The finite test is needed beside the comparison, since NaN < 0 is false and would pass.
  if (!std::isfinite(f) || f < 0) return wrong(key, *v, "a finite number not below 0");
  out = f;
  return {};
}

Result<void> readBool(const ValueRecord& args, std::string_view key, bool& out) {
  const Value* v = args.find(key);
  if (!v || v->isNone()) return {};
  const bool* b = v->get<bool>();
  if (!b) return wrong(key, *v, "true or false");
  out = *b;
  return {};
}

Result<void> readText(const ValueRecord& args, std::string_view key, std::u16string& out) {
  const Value* v = args.find(key);
  if (!v || v->isNone()) return {};
  const std::u16string* s = v->get<std::u16string>();
  if (!s) return wrong(key, *v, "a text");
  out = *s;
  return {};
}

// An enumeration member by name (as content writes it) or by number.
template <class E>
Result<void> readEnum(const ValueRecord& args, std::string_view key, E& out) {
  const Value* v = args.find(key);
  if (!v || v->isNone()) return {};
  const EnumInfo& info = EnumTraits<E>::info();
  int i;
  // A text is looked up only as a name, so "1" is not taken as the number 1. A number must belong
  // to a named member, which keeps the cast below within the enumeration.
  if (const std::u16string* s = v->get<std::u16string>()) {
    if (!info.valueOf(utf16ToUtf8(*s), i))
      return fail("unknown " + info.name + " \"" + utf16ToUtf8(*s) + "\" in tween argument \"" +
                  std::string(key) + "\"");
  } else if (!v->asInt(i) || !info.nameOf(i)) {
    return wrong(key, *v, "a " + info.name + " name");
  }
  out = static_cast<E>(i);
  return {};
}

bool isFinite(Color c) {
  return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a);
}

Result<void> readValue(const ValueRecord& args, TweenSettings& settings) {
  std::string_view key;
  switch (settings.kind) {
    case TweenKind::ColorFrom:
    case TweenKind::ColorTo: key = "color"; break;
    case TweenKind::FadeTo: key = "alpha"; break;
    case TweenKind::MoveTo: key = "position"; break;
    case TweenKind::ScaleTo: key = "scale"; break;
    case TweenKind::RotateTo: key = "rotation"; break;
  }
  const Value* v = args.find(key);
  if (!v || v->isNone()) return fail("tween argument \"" + std::string(key) + "\" is missing");
  // Testing the key rather than the kind lets ColorFrom and ColorTo share one branch; what is left
  // for the last branch is position, scale and rotation, all vectors.
  if (key == "color") {
    const Color* c = v->get<Color>();
    if (!c || !isFinite(*c)) return wrong(key, *v, "a finite colour");
    settings.color = *c;
  } else if (key == "alpha") {
    if (!v->asFloat(settings.alpha) || !std::isfinite(settings.alpha)) return wrong(key, *v, "a finite number");
  } else {
    const Vector3* p = v->get<Vector3>();
    if (!p || !isFinite(*p)) return wrong(key, *v, "a finite vector3");
    settings.vector = *p;
  }
  return {};
}

}  // namespace

Result<TweenSettings> readTweenSettings(TweenKind kind, const ValueRecord& args) {
  TweenSettings settings;
  settings.kind = kind;
  const Value* time = args.find("time");
  const Value* speed = args.find("speed");
  // Speed counts only when time is absent or none; if both are given, time wins and speed is not
  // even checked. A time of -1 then marks that the speed is to be used.
  if ((!time || time->isNone()) && speed && !speed->isNone()) {
    settings.time = -1;
    settings.speed = 0;
    if (auto r = readSeconds(args, "speed", settings.speed); !r) return fail(r.error());
    // readSeconds accepts 0, which is a valid time or delay but not a valid speed.
    if (settings.speed <= 0) return fail("tween argument \"speed\" must be above 0, not " + describe(*speed));
  } else if (auto r = readSeconds(args, "time", settings.time); !r) {
    return fail(r.error());
  }
  // The whole list is built before the loop starts, so every reader runs, left to right, even
  // after one has failed; the loop then reports the earliest failure.
  for (auto r : {readSeconds(args, "delay", settings.delay), readEnum(args, "easetype", settings.ease),
                 readEnum(args, "looptype", settings.loop),
                 readBool(args, "ignoretimescale", settings.ignoreTimeScale),
                 readBool(args, "includechildren", settings.includeChildren),
                 readText(args, "name", settings.name), readText(args, "onstart", settings.onStart),
                 readText(args, "oncomplete", settings.onComplete), readValue(args, settings)})
    if (!r) return fail(r.error());
  // The callback parameters may be of any type, so they are taken unchecked, and a none that is
  // present is stored too.
  if (const Value* p = args.find("onstartparams")) settings.onStartParams = *p;
  if (const Value* p = args.find("oncompleteparams")) settings.onCompleteParams = *p;
  return settings;
}

}  // namespace adv
