#pragma once
// An agent that walks its object over the scene's navigation mesh: setting a destination
// asks for a path, and every frame the agent moves its object along it (in the x-z plane,
// at the height of the mesh), turning it toward where it walks unless updateRotation is off.
//
// How the path state follows the crowd that moves the agents (DetourCrowd):
//   - `pathPending` is true from the moment a destination is set until the crowd's move
//     request for it has become valid: the request is handed to the crowd at the next
//     navigation update, and a long path may wait there in the crowd's path queue for a few
//     updates more. Replanning along the way does not make the path pending again.
//   - `hasPath` is true while the agent follows the corridor the crowd found, and after
//     arrival while something of the path is left (a stopping distance above 0).
//   - `remainingDistance` is infinity while the path is pending or the agent is not on a
//     mesh (not known); while walking, the length of the straight path from the agent
//     through the corners of its corridor to the corridor's end, computed after every move
//     (infinity if that path has more corners than can be counted); once arrived, what was
//     left at arrival; without a path, 0.
// A destination off the mesh is taken to the nearest point of the mesh; when that point lies
// where the agent cannot go, to the nearest point of the part of the mesh it stands on.
// The agent arrives when the remaining distance is at most stoppingDistance (for a stopping
// distance of 0: within 0.02 units, and it is then put on the end point): it stops there and
// its velocity becomes zero.
//
// A disabled agent leaves the mesh and does not move; enabling it puts it on the nearest
// point of the mesh again (within max(1, 2 x radius) sideways and max(2, height) up or
// down), as do warp() and moving its transform by hand.
#include <cstdint>

#include "platform/core/result.h"
#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace adv {

template <class T>
class TypeBuilder;

class NavMeshAgent : public Component {
  ADV_COMPONENT(NavMeshAgent, "NavMeshAgent")
 public:
  float speed = 3.5f;           // top speed, units per second
  float acceleration = 8.0f;    // units per second squared
  float angularSpeed = 120.0f;  // degrees per second
  float stoppingDistance = 0.0f;
  float radius = 0.5f;
  float height = 2.0f;
  bool updateRotation = true;

  // Where the agent is heading (the point of the mesh nearest to the destination asked for);
  // without a path, its own position.
  Vector3 destination() const;
  // Asks for a path; false (with a warning) for a point that is not finite, or for an agent
  // that is disabled or not on a mesh. A destination given before the agent first runs (in
  // its scene file) is planned once the agent is on the mesh.
  bool setDestination(Vector3 target);
  // The same, with the reason as the error.
  Result<void> requestDestination(Vector3 target);

  bool pathPending() const;
  bool hasPath() const;
  float remainingDistance() const;
  Vector3 velocity() const { return velocity_; }
  // A stopped agent keeps its path but stands still until it is released.
  bool isStopped() const { return stopped_; }
  void setIsStopped(bool stopped) { stopped_ = stopped; }
  bool isOnNavMesh() const { return crowdIndex_ >= 0; }
  static void reflect(TypeBuilder<NavMeshAgent>& type);
  bool warp(Vector3 position);
  void resetPath();

  // Walking or waiting for a path (a saved game waits until it is not).
  bool moving() const;
  // Whether it has arrived, where it was heading and what was left at arrival; put back,
  // it asks for no path.
  void writeSavedState(std::vector<double>& out, std::u16string& text) const override;
  void readSavedState(std::span<const double> in, const std::u16string& text) override;

  void onCreate() override { inScene_ = true; }
  void onEnable() override;
  void onDisable() override;

 private:
  friend class NavMesh;
  enum class PathState : uint8_t {
    None,       // no path
    Requested,  // a destination waits for the next navigation update
    Computing,  // the path is being searched
    Walking,
    Arrived,
  };

  PathState state_ = PathState::None;
  Vector3 requested_;  // the destination as asked for
  Vector3 target_;     // its nearest point on the mesh
  // While walking, the remaining distance is worked out only when it is read:
  // `remainingStale_` says that the value held is older than the agent's last move.
  mutable float remaining_ = 0;
  mutable bool remainingStale_ = false;
  Vector3 velocity_;
  bool stopped_ = false;
  bool inScene_ = false;   // created as part of a scene
  bool everLive_ = false;  // has been enabled
  int crowdIndex_ = -1;    // the agent's slot in the mesh's crowd while it is on the mesh
  Vector3 synced_;         // the position the mesh last gave the transform
};

}  // namespace adv
