/*
 * Keeps the agent's side of path following: the state of its path, where it is heading and how far
 * is left. Setting a destination only records the point and marks it as requested; the mesh
 * service, looked up through the scene, is told of the agent when it is enabled and disabled, and
 * carries out warps and resets for it. The queries answer from the path state, and the remaining
 * distance is fetched from the mesh on demand, then cached.
 */
#include "platform/navigation/nav_mesh_agent.h"

#include <cmath>
#include <limits>

#include "platform/log/log.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/reflect/field_checks.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"

namespace adv {

Vector3 NavMeshAgent::destination() const {
  if (state_ != PathState::None) return target_;
  // Read before the agent is part of a scene (the registry's defaults): nowhere yet.
  return inScene_ ? transform().position() : target_;
}

Result<void> NavMeshAgent::requestDestination(Vector3 target) {
  // Checked before anything is written, so a NaN or infinite point leaves the current path as it
  // was.
  if (!isFinite(target)) return fail("a destination must be a finite point");
  if (!isActiveAndEnabled()) {
    if (everLive_) return fail("a disabled agent cannot take a destination");
    // Set before the agent first runs (by its scene file): planned once it is on the mesh.
    requested_ = target_ = target;
    state_ = PathState::Requested;
    return {};
  }
  NavMesh* mesh = scene().findService<NavMesh>();
  if (!mesh || !isOnNavMesh()) return fail("the agent is not on a navigation mesh");
  requested_ = target;
  // If the mesh offers no nearest point, the raw point is kept, so destination() still reports
  // what was asked for.
  target_ = mesh->nearestPoint(target).value_or(target);
  state_ = PathState::Requested;
  return {};
}

bool NavMeshAgent::setDestination(Vector3 target) {
  auto r = requestDestination(target);
  if (!r) engineLog().warningf("NavMeshAgent on {}: {}", sceneObject().path(), r.error());
  return r.ok();
}

bool NavMeshAgent::pathPending() const {
  return state_ == PathState::Requested || state_ == PathState::Computing;
}

bool NavMeshAgent::moving() const {
  return state_ == PathState::Requested || state_ == PathState::Computing ||
         state_ == PathState::Walking;
}

void NavMeshAgent::writeSavedState(std::vector<double>& out, std::u16string&) const {
  out = {state_ == PathState::Arrived ? 1.0 : 0.0, requested_.x, requested_.y, requested_.z,
         target_.x, target_.y, target_.z, remaining_};
}

void NavMeshAgent::readSavedState(std::span<const double> in, const std::u16string&) {
  // The eight numbers follow the order of writeSavedState: arrived flag, requested point, target
  // point, distance. Another length is ignored, and so is a restore onto an agent that is already
  // walking or waiting, which keeps its live request.
  if (in.size() != 8 || moving()) return;
  auto f = [&](size_t i) { return static_cast<float>(in[i]); };
  state_ = in[0] == 1.0 ? PathState::Arrived : PathState::None;
  requested_ = {f(1), f(2), f(3)};
  target_ = {f(4), f(5), f(6)};
  remaining_ = f(7);
  // A stale mark left here would make the next remainingDistance() replace the restored value with
  // the mesh's answer.
  remainingStale_ = false;
}

bool NavMeshAgent::hasPath() const {
  // An agent that arrived with 0.5 units left still has a path; one that arrived with 0 left has
  // none.
  return state_ == PathState::Walking || (state_ == PathState::Arrived && remaining_ > 0);
}

float NavMeshAgent::remainingDistance() const {
  switch (state_) {
    case PathState::None:
      return isOnNavMesh() ? 0 : std::numeric_limits<float>::infinity();
    case PathState::Requested:
    case PathState::Computing:
      return std::numeric_limits<float>::infinity();
    default:
      // Only the first read after a move asks the mesh; later reads return the cached number.
      if (remainingStale_) {
        const NavMesh* mesh = scene().findService<NavMesh>();
        remaining_ = mesh ? mesh->remainingDistanceOf(*this) : std::numeric_limits<float>::infinity();
        remainingStale_ = false;
      }
      return remaining_;
  }
}

bool NavMeshAgent::warp(Vector3 position) {
  if (!isActiveAndEnabled() || !isFinite(position)) return false;
  NavMesh* mesh = scene().findService<NavMesh>();
  return mesh && mesh->warp(*this, position);
}

void NavMeshAgent::resetPath() {
  // A disabled agent, or a scene without a mesh, has no crowd entry to clear, so the state is
  // reset right here.
  if (NavMesh* mesh = isActiveAndEnabled() ? scene().findService<NavMesh>() : nullptr)
    mesh->resetPath(*this);
  else
    state_ = PathState::None, remaining_ = 0;
}

void NavMeshAgent::onEnable() {
  // From here on, requestDestination() refuses a destination while the agent is disabled instead
  // of storing it for later.
  everLive_ = true;
  scene().service<NavMesh>().add(*this);
}

void NavMeshAgent::onDisable() {
  if (NavMesh* mesh = scene().findService<NavMesh>()) mesh->remove(*this);
}

// The destination property is set through requestDestination, so a refusal carries its reason as
// an error; the setDestination operation logs the reason and returns false.
void NavMeshAgent::reflect(TypeBuilder<NavMeshAgent>& type) {
  type.summary("Walks its object over the scene's navigation mesh to a destination.")
      .field("speed", &NavMeshAgent::speed, checks::notNegative)
      .field("acceleration", &NavMeshAgent::acceleration, checks::notNegative)
      .field("angularSpeed", &NavMeshAgent::angularSpeed, checks::notNegative)
      .field("stoppingDistance", &NavMeshAgent::stoppingDistance, checks::notNegative)
      .field("radius", &NavMeshAgent::radius, checks::positive)
      .field("height", &NavMeshAgent::height, checks::positive)
      .field("updateRotation", &NavMeshAgent::updateRotation)
      .property("destination", &NavMeshAgent::destination, &NavMeshAgent::requestDestination)
      .property("isStopped", &NavMeshAgent::isStopped, &NavMeshAgent::setIsStopped)
      .readOnly("pathPending", &NavMeshAgent::pathPending)
      .readOnly("hasPath", &NavMeshAgent::hasPath)
      .readOnly("remainingDistance", &NavMeshAgent::remainingDistance)
      .readOnly("velocity", &NavMeshAgent::velocity)
      .readOnly("isOnNavMesh", &NavMeshAgent::isOnNavMesh)
      .op("setDestination", &NavMeshAgent::setDestination, {"target"})
      .op("warp", &NavMeshAgent::warp, {"position"})
      .op("resetPath", &NavMeshAgent::resetPath);
}

}  // namespace adv
