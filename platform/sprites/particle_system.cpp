/*
 * Keeps the playback clock of a particle effect: play() sets it going, updates add the scene's
 * delta time, and reaching the duration wraps or stops it. The renderer only supplies a box of no
 * size at its object's position.
 */
#include "platform/sprites/particle_system.h"

#include <cmath>

#include "platform/reflect/field_checks.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"

namespace adv {

Bounds ParticleSystemRenderer::bounds() const {
  return Bounds(transform().position(), Vector3::zero());
}

void ParticleSystem::play() {
  // Calling play() during playback keeps the current time; only a start from stopped begins at 0.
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
  // With a duration of 5, a time of 5.2 wraps to 0.2 when looping, so the overshoot carries into
  // the next cycle.
  if (time_ < duration) return;
  // A cycle of no length (or a bad one) ends at once, also when looping.
  if (loop && duration > 0 && std::isfinite(duration))
    time_ = std::fmod(time_, duration);
  else
    stop();
}

void ParticleSystemRenderer::reflect(TypeBuilder<ParticleSystemRenderer>& type) {
  type.summary("The sorting layer and order of the particle system on the same object.")
      .base<Renderer>();
}

void ParticleSystem::reflect(TypeBuilder<ParticleSystem>& type) {
  type.summary("Plays a particle effect for its duration, once or looping.")
      .field("playOnAwake", &ParticleSystem::playOnAwake)
      .field("loop", &ParticleSystem::loop)
      .field("duration", &ParticleSystem::duration, checks::notNegative)
      .readOnly("isPlaying", &ParticleSystem::isPlaying)
      .readOnly("time", &ParticleSystem::time)
      .op("play", &ParticleSystem::play)
      .op("stop", &ParticleSystem::stop);
}

}  // namespace adv
