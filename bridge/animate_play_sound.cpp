/*
 * Lets an animation clip event start an audio source, through the "play" operation that reflect
 * registers under that name.
 */
#include "bridge/animate_play_sound.h"
#include "platform/reflect/type_registry.h"

namespace adv {

void AnimatePlaySound::reflect(TypeBuilder<AnimatePlaySound>& type) {
  type.summary("Clip events play an audio source from the start.")
      .field("source", &AnimatePlaySound::source)
      .op("play", &AnimatePlaySound::play);
}

void AnimatePlaySound::play() {
  if (AudioSource* s = source.get()) s->play();
}

}  // namespace adv
