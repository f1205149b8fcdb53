/*
 * Runs a volume fade as a state machine action. onEnter finds the audio source and records the
 * start time and volume; onUpdate then turns the elapsed time into a fraction, sets the volume
 * from it and ends the action once the fraction passes 1. The target volume and the duration are
 * read again on every update, while the starting volume stays as onEnter stored it.
 */
#include "widgets/actions/audio_fade.h"

#include <algorithm>
#include <limits>

#include "platform/audio/audio_source.h"
#include "platform/fsm/action_builder.h"
#include "platform/log/log.h"
#include "platform/scene/scene.h"

namespace adv {

void AudioFade::reflect(TypeBuilder<AudioFade>& type) {
  type.summary("Fades the target's audio source to fadeTo over time seconds, then raises finishEvent.")
      .param("sceneObject", &AudioFade::sceneObject)
      .param("fadeTo", &AudioFade::fadeTo, 1.0f)
      .param("time", &AudioFade::time, 1.0f)
      .param("mode", &AudioFade::mode)
      .param("finishEvent", &AudioFade::finishEvent)
      .param("realTime", &AudioFade::realTime);
}

void AudioFade::onEnter() {
  SceneObject* o = resolve(sceneObject);
  source_ = o ? o->getComponent<AudioSource>() : nullptr;
  startTime_ = scene().time().realtimeSinceStartup();
  currentTime_ = 0;
  // finishEvent is not raised on this path; the action just finishes.
  if (!source_) {
    logWarning("no audio source to fade");
    finish();
    return;
  }
  startingVolume_ = source_->volume();
}

void AudioFade::onUpdate() {
  AudioSource* source = source_.get();
  if (!source) return finish();
  const Time& clock = scene().time();
  // Real time is the difference from the entry stamp; game time is summed in currentTime_ frame by
  // frame.
  float t = realTime ? clock.realtimeSinceStartup() - startTime_ : currentTime_ + clock.deltaTime();
  currentTime_ = t;
  // A time of 0 completes on the first update; so does a negative or NaN one, which would
  // otherwise never complete.
  const float duration = time.value();
  const float p = duration > 0 ? t / duration : std::numeric_limits<float>::infinity();
  // p stays unclamped for the end test below, while q drives the volume: an overshoot of p = 1.3
  // still fades with q = 1.
  const float q = std::clamp(p, 0.0f, 1.0f);
  const float to = fadeTo.value();
  if (mode == FadeMode::EaseInOut) {
    // Smoothstep, slow at both ends: q = 0.25 gives s = -0.03125 + 0.1875 = 0.15625.
    const float s = -2 * q * q * q + 3 * q * q;
    source->setVolume(to * s + startingVolume_ * (1 - s));
  } else {
    source->setVolume(startingVolume_ + (to - startingVolume_) * q);
    engineLog().log(formatFloat(source->volume()));
  }
  if (p > 1) {
    raiseEvent(finishEvent);
    finish();
  }
}

}  // namespace adv
