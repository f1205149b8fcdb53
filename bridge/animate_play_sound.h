#pragma once
// Called by animation clip events: play() starts `source` playing its clip from the
// beginning. Without `source` it does nothing.
#include "platform/audio/audio_source.h"
#include "platform/scene/component.h"

namespace adv {

class AnimatePlaySound : public Component {
  ADV_COMPONENT(AnimatePlaySound)
 public:
  Ref<AudioSource> source;

  void play();
};

}  // namespace adv
