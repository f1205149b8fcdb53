#include "bridge/animate_play_sound.h"

namespace adv {

void AnimatePlaySound::play() {
  if (AudioSource* s = source.get()) s->play();
}

}  // namespace adv
