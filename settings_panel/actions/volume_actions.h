#pragma once
// Actions that read volumes, once or (with everyFrame) every frame.
#include "platform/audio/audio_source.h"
#include "platform/fsm/repeating_action.h"

namespace adv {

// volume := the volume of the sound source on `sceneObject`; left as it is when there is no
// source. The source found is kept for as long as the target stays the same object.
class GetAudioVolume : public RepeatingAction {
  ADV_ACTION(GetAudioVolume, "GetAudioVolume")
 public:
  FsmTarget sceneObject;
  FsmFloat volume;

  static void reflect(TypeBuilder<GetAudioVolume>& type);
  void onRun() override;

 private:
  Ref<SceneObject> cachedObject_;
  Ref<AudioSource> cachedSource_;
};

// volume := the listener's master volume (0 to 1).
class GetGameVolume : public RepeatingAction {
  ADV_ACTION(GetGameVolume, "GetGameVolume")
 public:
  FsmFloat volume;

  static void reflect(TypeBuilder<GetGameVolume>& type);
  void onRun() override;
};

}  // namespace adv
