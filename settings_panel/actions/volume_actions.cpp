/*
 * Copies a volume into the action's variable on each run. The sound source is cached between runs
 * to spare the component lookup, while the listener is fetched from the scene each time.
 */
#include "settings_panel/actions/volume_actions.h"

#include "platform/audio/audio_listener.h"
#include "platform/fsm/action_builder.h"
#include "platform/scene/scene_object.h"

namespace adv {

void GetAudioVolume::reflect(TypeBuilder<GetAudioVolume>& type) {
  type.summary("Reads a sound source's volume.")
      .param("sceneObject", &GetAudioVolume::sceneObject)
      .output("volume", &GetAudioVolume::volume)
      .base<RepeatingAction>();
}

void GetAudioVolume::onRun() {
  SceneObject* target = resolve(sceneObject);
  if (!target) return;
  // Searches again when the target changes or no source is held, so a source added later to the
  // same object is still found.
  if (cachedObject_.get() != target || !cachedSource_) {
    cachedObject_ = target;
    cachedSource_ = target->getComponent<AudioSource>();
  }
  if (AudioSource* source = cachedSource_.get()) volume.set(source->volume());
}

void GetGameVolume::reflect(TypeBuilder<GetGameVolume>& type) {
  type.summary("Reads the master volume.")
      .output("volume", &GetGameVolume::volume)
      .base<RepeatingAction>();
}

void GetGameVolume::onRun() {
  const AudioListener* listener = scene().findService<AudioListener>();
  // Without a listener the volume reads as full, so the variable is written on every run.
  volume.set(listener ? listener->volume() : 1.0f);
}

}  // namespace adv
