/*
 * Playback is modelled with start times alone: play and playOneShot record the real time, and each
 * query compares it with the clock through sounding. No timer ends a clip, so playing_ can stay
 * true after the clip has run out; elapsed, not playing_, tells whether it still plays. One-shots
 * are kept apart from the source's own clip, and only stop ends both.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_clip_codec.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"

namespace adv {
namespace {
// Play times closer than this count as equal: the frame clock is n x frame time in double,
// which lands a hair off decimal clip lengths.
constexpr double kTimeTolerance = 1e-9;
}  // namespace

double AudioSource::now() const {
  return scene().time().realtimeAsDouble();
}

bool AudioSource::sounding(const AudioClip* clip, double startedAt, bool looping) const {
  if (!clip || clip->length() <= 0) return false;
  // For a 0.4 s clip, a clock difference of 0.3999999999 plus the tolerance passes 0.4, so the
  // clip has ended.
  return looping || now() - startedAt + kTimeTolerance < clip->length();
}

double AudioSource::elapsed() const {
  if (!playing_ || !sounding(clip_.get(), startedAt_, loop)) return -1;
  double t = std::max(0.0, now() - startedAt_);
  // A looping 0.5 s clip started 1.25 s ago is at 0.25. sounding has already refused length 0,
  // which fmod could not divide by.
  return loop ? std::fmod(t, clip_->length()) : t;
}

void AudioSource::setClip(AudioClip* clip) {
  // Setting the same clip again must not interrupt it.
  if (clip == clip_.get()) return;
  clip_ = clip;
  playing_ = false;
}

void AudioSource::setVolume(float volume) {
  if (!std::isnan(volume)) volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::play() {
  if (!isActiveAndEnabled() || !clip_) return;
  playing_ = true;
  startedAt_ = now();
}

void AudioSource::stop() {
  playing_ = false;
  oneShots_.clear();
}

void AudioSource::playOneShot(AudioClip* clip, float volumeScale) {
  if (!isActiveAndEnabled() || !clip) return;
  // Finished one-shots are dropped only when a new one is added, which keeps the list from
  // growing; until then queries skip them.
  std::erase_if(oneShots_,
                [&](const OneShot& s) { return !sounding(s.clip.get(), s.startedAt, false); });
  oneShots_.push_back({clip, now(), std::isnan(volumeScale) ? 0.0f : std::max(0.0f, volumeScale)});
}

bool AudioSource::isPlaying() const {
  if (elapsed() >= 0) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(),
                     [&](const OneShot& s) { return sounding(s.clip.get(), s.startedAt, false); });
}

float AudioSource::time() const {
  return static_cast<float>(std::max(0.0, elapsed()));
}

void AudioSource::setTime(float seconds) {
  // This test also guarantees that clip_ is set for the clamp below.
  if (elapsed() < 0 || std::isnan(seconds)) return;
  double t = std::clamp(static_cast<double>(seconds), 0.0, clip_->length());
  // Seeking moves the start: at real time 10, a seek to 0.3 makes it 9.7. A seek to the full
  // length ends a clip that does not loop.
  startedAt_ = now() - t;
}

void AudioSource::onEnable() {
  if (playOnAwake) play();
}

void AudioSource::onDisable() {
  stop();
}

void AudioSource::reflect(TypeBuilder<AudioSource>& type) {
  type.summary("A sound source: plays a clip (by name) for its length of real time.")
      .property("clip", &AudioSource::clip, &AudioSource::setClip)
      .property("volume", &AudioSource::volume, &AudioSource::setVolume)
      .field("loop", &AudioSource::loop)
      .field("playOnAwake", &AudioSource::playOnAwake)
      .field("mute", &AudioSource::mute)
      .readOnly("isPlaying", &AudioSource::isPlaying)
      .property("time", &AudioSource::time, &AudioSource::setTime)
      .op("play", &AudioSource::play)
      .op("stop", &AudioSource::stop)
      .op("playOneShot",
          std::function([](AudioSource& s, AudioClip* clip, float volumeScale) -> Result<void> {
            // Reported as an error to callers of the operation, while the method itself ignores a
            // null clip.
            if (!clip) return fail("a clip is needed");
            s.playOneShot(clip, volumeScale);
            return {};
          }),
          {"clip", {"volumeScale", 1.0f}});
}

}  // namespace adv
