/*
 * Actions that copy a volume into a state machine variable, from one object's audio source or from
 * the scene's listener.
 */
#include "settings/actions/volume_actions.h"

#include "platform/audio/audio_listener.h"
#include "platform/scene/scene_object.h"

namespace adv {

void GetAudioVolume::reset() {
  RepeatingAction::reset();
  sceneObject = FsmTarget::owner();
  volume = {};
}

void GetAudioVolume::onRun() {
  SceneObject* target = resolve(sceneObject);
  if (!target) return;
  // Looks the source up again when the target changes or the cached source is gone.
  if (cachedObject_.get() != target || !cachedSource_) {
    cachedObject_ = target;
    cachedSource_ = target->getComponent<AudioSource>();
  }
  if (AudioSource* source = cachedSource_.get()) volume.set(source->volume());
}

void GetGameVolume::reset() {
  RepeatingAction::reset();
  volume = {};
}

void GetGameVolume::onRun() {
  const AudioListener* listener = scene().findService<AudioListener>();
  // Without a listener the volume reads as full, 1.0.
  volume.set(listener ? listener->volume() : 1.0f);
}

}  // namespace adv
