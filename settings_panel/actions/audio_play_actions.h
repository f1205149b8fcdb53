#pragma once
// Sound actions that start a sound and finish at once, without waiting for it to end.
//
// AudioPlayDone: on the sound source of `sceneObject`, plays `oneShotClip` once over the
// source when it holds a sound clip (at `volume` as volume scale when that is given, else at
// full scale), otherwise restarts the source's own clip from its beginning and then sets the
// source's volume to `volume` when given. A target without a sound source does nothing.
// AudioPlayNoReset: the same, except that a source already playing keeps playing, and keeps
// its volume, instead of restarting.
#include "platform/audio/audio_source.h"
#include "platform/fsm/action.h"

namespace adv {

class AudioPlayDone : public Action {
  ADV_ACTION(AudioPlayDone, "AudioPlayDone")
 public:
  FsmTarget sceneObject;
  FsmFloat volume;
  FsmObject oneShotClip;
  Ref<AudioSource> audio;  // the source last found

  static void reflect(TypeBuilder<AudioPlayDone>& type);
  void onEnter() override;

 protected:
  void play(bool restartPlaying);
};

class AudioPlayNoReset : public AudioPlayDone {
  ADV_ACTION(AudioPlayNoReset, "AudioPlayNOReset")
 public:
  static void reflect(TypeBuilder<AudioPlayNoReset>& type);
  void onEnter() override;
};

}  // namespace adv
