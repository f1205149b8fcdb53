#pragma once
// Called by animation clip events: play() starts `source` playing its clip from the
// beginning. Without `source` it does nothing.
#include "platform/audio/audio_source.h"
#include "platform/scene/component.h"

namespace adv {

template <class T>
class TypeBuilder;

class AnimatePlaySound : public Component {
  ADV_COMPONENT(AnimatePlaySound, "AnimatePlaySound")
 public:
  Ref<AudioSource> source;

  void play();
  static void reflect(TypeBuilder<AnimatePlaySound>& type);
};

}  // namespace adv
