/*
 * Moves scene objects between two captured states over time. Starting a tween reads its table,
 * then prepare records the end points and works out the duration. In beforeUpdate, advance counts
 * the time and writes values through apply, but only queues callbacks in pending_; these run once
 * the tweens present at the frame's start have been advanced. Queue entries are indexes into
 * tweens_, so stopping a tween only marks it, and the list shrinks only after the queue has been
 * emptied.
 */
#include "platform/tween/tweener.h"

#include <algorithm>
#include <cmath>

#include "platform/log/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/sprites/sprite_renderer.h"
#include "platform/text/utf.h"
#include "platform/ui/graphic.h"

namespace adv {

namespace {

// Straight-line distance over the four channels: opaque black to opaque white is the root of 3, so
// at speed 1 that change takes about 1.73 seconds.
float colorDistance(Color a, Color b) {
  Color d = b - a;
  return std::sqrt(d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a);
}

void collectVisuals(SceneObject& o, bool children, std::vector<Component*>& out) {
  for (auto& c : o.components())
    if (dynamic_cast<SpriteRenderer*>(c.get()) || dynamic_cast<Graphic*>(c.get())) out.push_back(c.get());
  if (children)
    for (SceneObject* ch : o.children()) collectVisuals(*ch, true, out);
}

}  // namespace

bool Tweener::start(SceneObject& target, TweenKind kind, const ValueRecord& args) {
  auto settings = readTweenSettings(kind, args);
  if (!settings) {
    engineLog().warningf("Tween on {} not started: {}", target.path(), settings.error());
    return false;
  }
  Tween t;
  t.settings = std::move(settings.value());
  t.target = &target;
  t.wait = t.settings.delay;
  if (!prepare(t, target)) return false;
  tweens_.push_back(std::move(t));
  return true;
}

bool Tweener::prepare(Tween& t, SceneObject& target) {
  const TweenSettings& s = t.settings;
  float distance = 0;
  Transform& tr = target.transform();
  switch (s.kind) {
    case TweenKind::ColorFrom:
    case TweenKind::ColorTo:
    case TweenKind::FadeTo: {
      std::vector<Component*> visuals;
      collectVisuals(target, s.includeChildren, visuals);
      for (Component* c : visuals) {
        Track k{c, VisualKind::Graphic, {}, {}};
        Color own;
        if (auto* sr = dynamic_cast<SpriteRenderer*>(c)) {
          k.kind = VisualKind::Sprite;
          own = sr->color;
        } else {
          own = static_cast<Graphic*>(c)->color;
        }
        Color other = s.color;
        if (s.kind == TweenKind::FadeTo) other = {own.r, own.g, own.b, s.alpha};
        k.from = s.kind == TweenKind::ColorFrom ? other : own;
        k.to = s.kind == TweenKind::ColorFrom ? own : other;
        // The tracks share one duration, so with a speed the visual that has farthest to go sets
        // it; the others change more slowly and land together with it.
        distance = std::max(distance, colorDistance(k.from, k.to));
        t.tracks.push_back(k);
      }
      break;
    }
    case TweenKind::MoveTo: t.from = tr.position(); break;
    case TweenKind::ScaleTo: t.from = tr.localScale(); break;
    case TweenKind::RotateTo: t.from = tr.localEulerAngles(); break;
  }
  if (s.kind == TweenKind::MoveTo || s.kind == TweenKind::ScaleTo || s.kind == TweenKind::RotateTo) {
    t.to = s.vector;
    distance = Vector3::distance(t.from, t.to);
  }
  // A negative time means the speed decides: 10 units at speed 4 take 2.5 seconds. A speed of 0
  // gives infinity, or NaN when the distance is 0 too, and the check below refuses both.
  t.duration = s.time >= 0 ? s.time : distance / s.speed;
  if (!std::isfinite(t.duration)) {
    engineLog().warningf("Tween on {} not started: its time is not finite", target.path());
    return false;
  }
  // A colour-from shows its colour at once, also while it waits for its delay.
  if (s.kind == TweenKind::ColorFrom) apply(t, 0);
  return true;
}

// Only marks the tweens, because a callback may call this while queued indexes are still in use.
// Setting stopped as well as dead matters: a tween that ended by itself is dead too, yet its last
// callback still runs.
void Tweener::stop(const SceneObject& target, std::string_view type) {
  for (Tween& t : tweens_)
    if (t.target.get() == &target && (type.empty() || tweenTypeOf(t.settings.kind) == type))
      t.dead = t.stopped = true;
}

void Tweener::stopByName(const SceneObject& target, std::u16string_view name) {
  for (Tween& t : tweens_)
    if (t.target.get() == &target && t.settings.name == name) t.dead = t.stopped = true;
}

int Tweener::count(const SceneObject* target) const {
  int n = 0;
  for (const Tween& t : tweens_)
    if (!t.dead && t.target.get() && (!target || t.target.get() == target)) ++n;
  return n;
}

void Tweener::beforeUpdate() {
  const Time& time = scene_->time();
  const float scaled = time.deltaTime(), real = time.unscaledDeltaTime();
  const auto n = static_cast<uint32_t>(tweens_.size());
  for (uint32_t i = 0; i < n; ++i) advance(i, tweens_[i].settings.ignoreTimeScale ? real : scaled);
  // Callbacks may start and stop tweens; those started now run from the next frame.
  for (size_t p = 0; p < pending_.size(); ++p) call(pending_[p].tween, pending_[p].start);
  pending_.clear();
  std::erase_if(tweens_, [](const Tween& t) { return t.dead; });
}

void Tweener::advance(uint32_t index, float dt) {
  Tween& t = tweens_[index];
  if (t.dead) return;
  SceneObject* target = t.target.get();
  if (!target || target->destroyPending()) {
    t.dead = t.stopped = true;
    return;
  }
  if (!t.started) {
    // Time beyond the delay counts towards the pass: with 0.1 left and a frame of 0.25, the wait
    // becomes -0.15 and the pass begins 0.15 seconds in.
    t.wait -= dt;
    if (t.wait > 0) return;
    dt = -t.wait;
    t.started = true;
    pending_.push_back({index, true});
  }
  t.elapsed += dt;
  if (t.duration > 0 && t.elapsed < t.duration) {
    float p = t.elapsed / t.duration;
    // Running back mirrors the fraction before easing, so the same curve is retraced: a quarter
    // into the way back gives ease(0.75).
    apply(t, ease(t.settings.ease, t.backward ? 1 - p : p));
    return;
  }
  // The pass is over: land on its end exactly.
  apply(t, t.backward ? 0.0f : 1.0f);
  pending_.push_back({index, false});
  // At duration 1 and elapsed 2.3, a looping tween goes on from 0.3 with one completion queued. A
  // zero duration skips the remainder, which would be NaN, and completes every frame.
  switch (t.settings.loop) {
    case LoopType::none: t.dead = true; break;
    case LoopType::pingPong: t.backward = !t.backward; [[fallthrough]];
    case LoopType::loop:
      // One pass per frame at most: the rest of a long frame carries into the next pass.
      t.elapsed = t.duration > 0 ? std::fmod(t.elapsed - t.duration, t.duration) : 0;
      break;
  }
}

void Tweener::apply(Tween& t, float f) {
  // A colour tween that found no visuals has no tracks; it falls through to the switch, whose
  // default changes nothing, while its timing and callbacks go on as usual.
  if (!t.tracks.empty()) {
    for (Track& k : t.tracks) {
      Component* c = k.visual.get();
      if (!c) continue;
      Color value = Color::lerpUnclamped(k.from, k.to, f);
      if (k.kind == VisualKind::Sprite)
        static_cast<SpriteRenderer*>(c)->color = value;
      else
        static_cast<Graphic*>(c)->color = value;
    }
    return;
  }
  SceneObject* o = t.target.get();
  if (!o) return;
  Vector3 v = Vector3::lerp(t.from, t.to, f);
  switch (t.settings.kind) {
    case TweenKind::MoveTo: o->transform().setPosition(v); break;
    case TweenKind::ScaleTo: o->transform().setLocalScale(v); break;
    case TweenKind::RotateTo: o->transform().setLocalEulerAngles(v); break;
    default: break;
  }
}

void Tweener::call(uint32_t index, bool start) {
  // Read afresh each time: an earlier callback may have grown the list.
  const Tween& t = tweens_[index];
  SceneObject* target = t.target.get();
  if (t.stopped || !target || target->destroyPending()) return;
  const std::u16string& name = start ? t.settings.onStart : t.settings.onComplete;
  const TypeRegistry* types = scene_->types();
  if (name.empty() || !types) return;
  // The name and the parameter are copied because a callback that starts a tween may move the
  // storage of tweens_, leaving t and name dangling.
  const std::string op = utf16ToUtf8(name);
  const Value param = start ? t.settings.onStartParams : t.settings.onCompleteParams;
  // By index: a callback may add components to the target.
  for (size_t i = 0; i < target->components().size(); ++i) {
    Component& c = *target->components()[i];
    const TypeInfo* type = c.destroyPending() ? nullptr : types->typeOf(c);
    const OperationInfo* o = type ? type->operation(op) : nullptr;
    if (!o) continue;
    std::span<const Value> args(&param, o->params.empty() ? 0 : 1);
    if (auto r = types->call(c, *type, op, args); !r)
      engineLog().warningf("Tween callback {} on {}: {}", op, target->path(), r.error());
  }
}

}  // namespace adv
