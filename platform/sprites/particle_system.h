#pragma once
// A particle effect's playback: it plays for `duration` seconds of scaled time, over and
// over when `loop` is set. Its drawing settings (sorting layer and order) are on the
// ParticleSystemRenderer of the same object.
#include "platform/scene/component.h"
#include "platform/sprites/renderer.h"

namespace adv {

template <class T>
class TypeBuilder;

class ParticleSystemRenderer : public Renderer {
  ADV_COMPONENT(ParticleSystemRenderer, "ParticleSystemRenderer")
 public:
  // Particles are not simulated: an empty box at the object's origin.
  Bounds bounds() const override;

  static void reflect(TypeBuilder<ParticleSystemRenderer>& type);
};

class ParticleSystem : public Component {
  ADV_COMPONENT(ParticleSystem, "ParticleSystem")
 public:
  bool playOnAwake = true;
  bool loop = true;
  float duration = 5;

  void play();
  void stop();
  bool isPlaying() const { return playing_; }
  // Seconds into the current cycle.
  float time() const { return time_; }
  // The renderer on the same object, or nullptr.
  ParticleSystemRenderer* renderer() const { return getComponent<ParticleSystemRenderer>(); }

  static void reflect(TypeBuilder<ParticleSystem>& type);

  void onStart() override;
  void onUpdate() override;

 private:
  bool playing_ = false;
  float time_ = 0;
};

}  // namespace adv
