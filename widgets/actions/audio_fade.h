#pragma once
// AudioFade: fades the volume of the target's audio source from its volume at entry to
// `fadeTo` over `time` seconds, linearly or with ease-in-out, then raises `finishEvent` and
// finishes, on the first update after the time has passed (so the volume ends exactly on
// `fadeTo`). Game time unless `realTime`. The linear fade logs each new volume. Leaving the
// state early leaves the volume where it is. A target without an audio source logs a warning
// and the action finishes at once.
#include "platform/fsm/action.h"
#include "platform/reflect/value_codec.h"

namespace adv {

class AudioSource;

enum class FadeMode { Linear = 0, EaseInOut = 1 };

template <>
struct EnumTraits<FadeMode> {
  static const EnumInfo& info() {
    static const EnumInfo i =
        enumInfo<FadeMode>("FadeMode", {{"Linear", FadeMode::Linear}, {"EaseInOut", FadeMode::EaseInOut}});
    return i;
  }
};

class AudioFade : public Action {
  ADV_ACTION(AudioFade, "AudioFade")
 public:
  FsmTarget sceneObject;
  FsmFloat fadeTo;
  FsmFloat time;
  FadeMode mode = FadeMode::Linear;
  FsmEvent finishEvent;
  bool realTime = false;

  static void reflect(TypeBuilder<AudioFade>& type);
  void onEnter() override;
  void onUpdate() override;

 private:
  Ref<AudioSource> source_;
  float startTime_ = 0;
  float currentTime_ = 0;
  float startingVolume_ = 0;
};

}  // namespace adv
