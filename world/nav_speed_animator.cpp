/*
 * Carries the agent's motion into animator parameters and a footstep sound. After onCreate has
 * looked up the agent and the audio source, onUpdate stores the speed in m_ first, because
 * playFootsteps reads it from there. The flag named on gates both onUpdate and setDirection.
 */
#include "world/nav_speed_animator.h"

#include "platform/reflect/field_checks.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene_object.h"
#include "world/facing.h"

namespace adv {

void NavSpeedAnimator::reflect(TypeBuilder<NavSpeedAnimator>& type) {
  type.summary("Feeds the agent's speed and four-way facing to the animator; plays footsteps.")
      .needs<NavMeshAgent>()
      .field("on", &NavSpeedAnimator::on)
      .field("animator", &NavSpeedAnimator::animator)
      .field("velocity", &NavSpeedAnimator::velocity, checks::finite)
      .field("direction", &NavSpeedAnimator::direction)
      .readOnly("speed", &NavSpeedAnimator::speed)
      .op("stop", &NavSpeedAnimator::stop)
      .op("setDirectionFource", &NavSpeedAnimator::setDirectionFource, {"d"});
}

void NavSpeedAnimator::onCreate() {
  agent_ = getComponent<NavMeshAgent>();
  source_ = getComponent<AudioSource>();
}

void NavSpeedAnimator::stop() {
  if (NavMeshAgent* agent = agent_.get())
    if (agent->isActiveAndEnabled()) agent->setDestination(transform().position());
}

void NavSpeedAnimator::setDirectionFource(int d) {
  direction = d;
  on = false;
  // Written straight to the animator, since setDirection returns early once the flag is cleared.
  if (Animator* a = animator.get()) a->setInteger("direction", d);
}

void NavSpeedAnimator::setDirection(float heading) {
  if (!on) return;
  direction = facingCode(heading);
  if (Animator* a = animator.get()) a->setInteger("direction", direction);
}

void NavSpeedAnimator::playFootsteps(bool dead) {
  AudioSource* source = source_.get();
  if (!source) return;
  const bool walking = !dead && m_ > kFootstepSpeed;
  // Acts only when the wanted state differs from the playing one, so a running sound is not
  // restarted every frame.
  if (walking && !source->isPlaying()) source->play();
  if (!walking && source->isPlaying()) source->stop();
}

void NavSpeedAnimator::onUpdate() {
  if (!on) return;
  Animator* a = animator.get();
  if (!a) return;
  NavMeshAgent* agent = agent_.get();
  if (!agent) return;
  velocity = agent->velocity();
  m_ = velocity.magnitude();
  playFootsteps(a->getBool("die"));
  a->setFloat("speed", m_);
  // A zero velocity has no heading, so a standing walker keeps its last facing. Velocity (1, 0, 0)
  // gives 90 degrees and code 1.
  if (m_ > 0) setDirection(headingDegrees(velocity));
}

}  // namespace adv
