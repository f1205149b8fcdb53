#pragma once
// The scene's tweens. A tween changes one thing of a scene object over time: the colour of
// its visuals (sprite renderers and interface graphics, texts included; with
// "includechildren" also those of every object below it), or its position, scale or
// rotation. Settings come from an argument table (tween_settings.h).
//
// Timing: each frame, before the components update, a running tween advances by the
// frame's scaled time, or its real time with "ignoretimescale". After "delay" it starts
// (calling "onstart"), then eases from its start value to its end value in "time" seconds
// (or at "speed" units per second: colour channels, world units, degrees). At the end of
// each pass "oncomplete" is called; "loop" then starts over, "pingPong" runs back, "none"
// ends. Start values are read when the tween is started.
//
// Callbacks are operations called by name on the target's components that have one, with
// the "...params" value as their argument when the operation takes one.
//
// A tween whose target is destroyed (or going) ends at once, without a callback. A refused
// table logs a warning and starts nothing. Running tweens allocate nothing per frame.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/scene/scene.h"
#include "platform/tween/tween_settings.h"

namespace adv {

class Tweener : public SceneService {
 public:
  explicit Tweener(Scene& scene) : scene_(&scene) {}

  // Starts a tween of `kind` on `target`; false, after a warning, when `args` is refused.
  bool start(SceneObject& target, TweenKind kind, const ValueRecord& args);
  bool colorFrom(SceneObject& target, const ValueRecord& args) { return start(target, TweenKind::ColorFrom, args); }
  bool colorTo(SceneObject& target, const ValueRecord& args) { return start(target, TweenKind::ColorTo, args); }
  bool fadeTo(SceneObject& target, const ValueRecord& args) { return start(target, TweenKind::FadeTo, args); }
  bool moveTo(SceneObject& target, const ValueRecord& args) { return start(target, TweenKind::MoveTo, args); }
  bool scaleTo(SceneObject& target, const ValueRecord& args) { return start(target, TweenKind::ScaleTo, args); }
  bool rotateTo(SceneObject& target, const ValueRecord& args) { return start(target, TweenKind::RotateTo, args); }

  // Stops the target's tweens of a type ("color", "move", "scale", "rotate"; empty: all)
  // or of a name, where they are; no callback follows.
  void stop(const SceneObject& target, std::string_view type = {});
  void stopByName(const SceneObject& target, std::u16string_view name);
  // Running tweens (started or waiting for their delay) on `target`, or on any object.
  int count(const SceneObject* target = nullptr) const;

  void beforeUpdate() override;

 private:
  enum class VisualKind : uint8_t { Sprite, Graphic };
  struct Track {
    Ref<Component> visual;
    VisualKind kind;
    Color from, to;
  };
  struct Tween {
    TweenSettings settings;
    Ref<SceneObject> target;
    std::vector<Track> tracks;  // colour kinds
    Vector3 from, to;           // move, scale, rotate
    float duration = 0;
    float wait = 0;             // delay left
    float elapsed = 0;          // into the current pass
    bool started = false;
    bool backward = false;      // a ping-pong pass running back
    bool dead = false;          // ended: dropped after this frame
    bool stopped = false;       // stopped: its queued callbacks are dropped too
  };
  struct Pending {
    uint32_t tween;
    bool start;
  };

  bool prepare(Tween& t, SceneObject& target);
  // Advances one tween; queues its callbacks.
  void advance(uint32_t index, float dt);
  void apply(Tween& t, float fraction);
  void call(uint32_t index, bool start);

  Scene* scene_;
  std::vector<Tween> tweens_;
  std::vector<Pending> pending_;
};

}  // namespace adv
