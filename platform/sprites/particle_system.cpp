#include "platform/sprites/particle_system.h"

#include <cmath>

#include "platform/scene/scene.h"

namespace adv {

Bounds ParticleSystemRenderer::bounds() const {
  return Bounds(transform().position(), Vector3::zero());
}

void ParticleSystem::play() {
  if (!playing_) time_ = 0;
  playing_ = true;
}

void ParticleSystem::stop() {
  playing_ = false;
  time_ = 0;
}

void ParticleSystem::onStart() {
  if (playOnAwake) play();
}

void ParticleSystem::onUpdate() {
  if (!playing_) return;
  time_ += scene().time().deltaTime();
  if (time_ < duration) return;
  // A cycle of no length (or a bad one) ends at once, also when looping.
  if (loop && duration > 0 && std::isfinite(duration))
    time_ = std::fmod(time_, duration);
  else
    stop();
}

}  // namespace adv
