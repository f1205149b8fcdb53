/*
 * Both actions go through play() and differ in the flag they pass; they finish in the same call,
 * without waiting for the sound. play() looks the source up afresh, then prefers a one-shot clip
 * to the source's own clip.
 */
#include "settings_panel/actions/audio_play_actions.h"

#include "platform/fsm/action_builder.h"
#include "platform/scene/scene_object.h"

namespace adv {

void AudioPlayDone::reflect(TypeBuilder<AudioPlayDone>& type) {
  type.summary("Plays a sound (restarting it) and finishes at once.")
      .param("sceneObject", &AudioPlayDone::sceneObject)
      .param("volume", &AudioPlayDone::volume, 1.0f)
      .param("oneShotClip", &AudioPlayDone::oneShotClip);
}

void AudioPlayNoReset::reflect(TypeBuilder<AudioPlayNoReset>& type) {
  type.base<AudioPlayDone>().summary(
      "Plays a sound unless it already plays, and finishes at once.");
}

void AudioPlayDone::onEnter() {
  play(true);
  finish();
}

void AudioPlayDone::play(bool restartPlaying) {
  SceneObject* target = resolve(sceneObject);
  audio = target ? target->getComponent<AudioSource>() : nullptr;
  if (!audio) return;
  // Only a sound clip counts; any other object is as good as none.
  auto* clip = dynamic_cast<AudioClip*>(oneShotClip.raw().asAsset());
  if (clip) {
    // An unset volume means full scale here, whereas further down it leaves the source's volume
    // alone.
    audio->playOneShot(clip, volume.isNone() ? 1.0f : volume.value());
    return;
  }
  // Reached only without a one-shot clip, so a one-shot still sounds over a source that is already
  // playing, whatever the flag.
  if (!restartPlaying && audio->isPlaying()) return;
  audio->play();
  if (!volume.isNone()) audio->setVolume(volume.value());
}

void AudioPlayNoReset::onEnter() {
  play(false);
  finish();
}

}  // namespace adv
