#pragma once
// The listener of a scene: its master volume, 0 to 1 (default 1), by which every source is
// heard. Content sets it in the scene section "audioListener": {"volume": v}.
#include "platform/scene/scene.h"

namespace adv {

class AudioListener : public SceneService {
 public:
  explicit AudioListener(Scene&) {}
  float volume() const { return volume_; }
  // Clamped to 0..1; NaN leaves the volume unchanged.
  void setVolume(float volume);

 private:
  float volume_ = 1;
};

}  // namespace adv
