#pragma once
// Feeds the walk of its object's navigation agent to an animator every frame: the float
// "speed" (the agent's speed), the int "direction" (a four-way facing, see facing.h) and
// the footstep sound of the object's audio source, which plays while the walker moves
// faster than 0.02 units per second and the animator's bool "die" is not set.
//
// `setDirectionFource` pins the facing and freezes every update until content sets `on`
// again. Without an animator nothing happens; without an agent or an audio source the part
// that needs it is skipped.
#include "platform/animator/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/scene/component.h"

namespace adv {

template <class T>
class TypeBuilder;

class NavSpeedAnimator : public Component {
  ADV_COMPONENT(NavSpeedAnimator, "NavSpeedAnimator")
 public:
  static constexpr float kFootstepSpeed = 0.02f;

  bool on = true;
  Ref<Animator> animator;
  Vector3 velocity;
  int direction = 0;

  float speed() const { return m_; }
  // Sends the agent to where its object stands, so that it comes to rest there.
  void stop();
  // Pins the facing to `d` and suspends the automatic updates.
  void setDirectionFource(int d);

  void onCreate() override;
  void onUpdate() override;
  static void reflect(TypeBuilder<NavSpeedAnimator>& type);

 private:
  void setDirection(float heading);
  void playFootsteps(bool dead);

  Ref<NavMeshAgent> agent_;
  Ref<AudioSource> source_;
  float m_ = 0;
};

}  // namespace adv
