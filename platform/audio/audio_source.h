#pragma once
// A sound source. There is no sound output: the source models exactly when it plays, which
// is what gameplay asks ("is it playing?").
//
// Timing: audio runs on real time, not on scaled game time (a paused game still plays its
// sounds). A clip started at real time t plays until t + its length, that instant
// excluded, and then stops by itself, unless `loop` is set. Instants within a nanosecond
// count as equal, so a 0.5 s clip started at frame 0 of a 60 fps run has stopped at
// frame 30. A clip of length 0 never plays.
//
// `isPlaying` is true while the source's own clip plays or any one-shot still sounds.
// Disabling the source (or deactivating its object) stops everything; enabling it with
// `playOnAwake` starts its clip. A source that is not active and enabled ignores play
// requests. `mute` silences without stopping. Nothing is logged.
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace adv {

template <class T>
class TypeBuilder;

class AudioSource : public Component {
  ADV_COMPONENT(AudioSource, "AudioSource")
 public:
  bool loop = false;
  bool playOnAwake = true;
  bool mute = false;

  AudioClip* clip() const { return clip_.get(); }
  // Setting another clip stops the source's own playback (one-shots go on).
  void setClip(AudioClip* clip);
  float volume() const { return volume_; }
  // Clamped to 0..1; NaN leaves the volume unchanged.
  void setVolume(float volume);

  // Plays the clip from its start (restarting it if it already plays).
  void play();
  // Stops the clip and every one-shot.
  void stop();
  // Plays `clip` once over whatever the source plays, at `volumeScale` (not below 0) times
  // the source's volume; the source's own clip and settings are not touched.
  void playOneShot(AudioClip* clip, float volumeScale = 1);
  bool isPlaying() const;
  // Position in the playing clip, in seconds (0 while it does not play). Setting it while the
  // clip plays moves the playback there (clamped to the clip).
  float time() const;
  void setTime(float seconds);

  // What sounds now, for a sound output: the source's own clip and each one-shot still
  // sounding, with the real time each started at (moved by setTime) and its volume scale.
  struct Sound {
    const AudioClip* clip;
    double startedAt;
    float volumeScale;
    bool looping;
  };
  template <class Fn>
  void forEachSound(Fn&& fn) const {
    if (elapsed() >= 0) fn(Sound{clip_.get(), startedAt_, 1.0f, loop});
    for (const OneShot& s : oneShots_)
      if (sounding(s.clip.get(), s.startedAt, false))
        fn(Sound{s.clip.get(), s.startedAt, s.volumeScale, false});
  }

  static void reflect(TypeBuilder<AudioSource>& type);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  struct OneShot {
    Ref<AudioClip> clip;
    double startedAt;
    float volumeScale;
  };
  double now() const;
  // Seconds the source's own clip has played, or a negative value when it does not play.
  double elapsed() const;
  bool sounding(const AudioClip* clip, double startedAt, bool looping) const;

  Ref<AudioClip> clip_;
  float volume_ = 1;
  bool playing_ = false;
  double startedAt_ = 0;
  std::vector<OneShot> oneShots_;
};

}  // namespace adv
