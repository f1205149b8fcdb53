#include "platform/navigation/nav_mesh.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/log/log.h"
#include "platform/math/portable_math.h"
#include "platform/navigation/internal/nav_mesh_builder.h"
#include "platform/navigation/internal/crowd_rest.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/scene/scene_object.h"

namespace adv {

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr int kMaxPathPolys = 256;
constexpr int kMaxCorners = 256;
constexpr int kQueryNodes = 2048;
constexpr int kFirstCrowdCapacity = 64;
// The crowd's neighbour grid hashes into the power of two at or above four buckets per crowd
// slot. A crowd of just over twice the slots it is sized for gets four times the buckets
// (for the sizes in powers of two that its growth gives), and the chains its every-frame
// neighbour queries walk stay short. Agents take the lowest free slots and the crowd still grows once `capacity` agents
// are placed, so the spare slots (about 1.7 KB each) change nothing of the walks.
int crowdSlots(int capacity) { return 2 * capacity + 1; }
// An agent with no stopping distance has arrived this close to the end; it is then put on
// the end point itself.
constexpr float kArriveTolerance = 0.02f;

struct QueryDeleter {
  void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};
struct CrowdDeleter {
  void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
};

// Detour takes points as three floats.
struct Point {
  float v[3];
  explicit Point(Vector3 p) : v{p.x, p.y, p.z} {}
};
Vector3 toVector(const float* p) {
  return {p[0], p[1], p[2]};
}

// A speed, distance or rate from a field: anything not a positive number counts as 0.
float nonNegative(float v) {
  return std::isfinite(v) && v > 0 ? v : 0;
}

// How far from the mesh an agent may stand to be put on it.
Vector3 reachOf(const NavMeshAgent& a) {
  float side = std::max(1.0f, 2 * nonNegative(a.radius));
  return {side, std::max(2.0f, nonNegative(a.height)), side};
}

std::string describePoint(Vector3 p) {
  return fmt::format("({}, {}, {})", p.x, p.y, p.z);
}

}  // namespace

float NavPath::length() const {
  float sum = 0;
  for (size_t i = 1; i < corners.size(); ++i) sum += Vector3::distance(corners[i - 1], corners[i]);
  return sum;
}

struct NavMesh::Impl {
  explicit Impl(Scene& s) : scene(s) {}

  Scene& scene;
  NavMeshSettings settings;
  // Freed in reverse: the crowd and the query use the mesh.
  NavMeshData mesh;
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;
  std::unique_ptr<dtCrowd, CrowdDeleter> crowd;
  int capacity = 0;
  int placed = 0;
  dtQueryFilter filter;
  Vector3 boundsMin, boundsMax;
  std::vector<NavMeshAgent*> agents;  // in the order they registered
  // Whether a step of the crowd would change nothing, and the agents' places on it.
  CrowdRest rest;
  std::vector<int> crowdIndices;

  bool ready() const { return crowd != nullptr; }

  bool nearest(Vector3 p, Vector3 halfExtents, dtPolyRef& ref, Vector3& out) const {
    if (!query || !isFinite(p)) return false;
    Point center(p), half(halfExtents);
    float found[3];
    ref = 0;
    if (dtStatusFailed(query->findNearestPoly(center.v, half.v, &filter, &ref, found)) || !ref)
      return false;
    out = toVector(found);
    return true;
  }

  // The nearest point of the whole mesh: a search box that reaches past every polygon.
  bool nearestAnywhere(Vector3 p, dtPolyRef& ref, Vector3& out) const {
    if (nearest(p, {2, 4, 2}, ref, out)) return true;
    Vector3 far{std::max(std::fabs(p.x - boundsMin.x), std::fabs(p.x - boundsMax.x)),
                std::max(std::fabs(p.y - boundsMin.y), std::fabs(p.y - boundsMax.y)),
                std::max(std::fabs(p.z - boundsMin.z), std::fabs(p.z - boundsMax.z))};
    return nearest(p, far + Vector3::one(), ref, out);
  }

  // Islands: the parts of the mesh an agent can walk between. Each polygon's island, or -1
  // for a polygon agents do not use.
  std::vector<int> islands;

  const dtMeshTile* tile() const { return static_cast<const dtNavMesh*>(mesh.get())->getTile(0); }

  static bool walkable(const dtPoly& poly) {
    return (poly.flags & 1) && poly.getType() == DT_POLYTYPE_GROUND;
  }

  void labelIslands() {
    const dtMeshTile* t = tile();
    const int n = t->header->polyCount;
    islands.assign(n, -1);
    std::vector<int> open;
    int next = 0;
    for (int first = 0; first < n; ++first) {
      if (islands[first] >= 0 || !walkable(t->polys[first])) continue;
      islands[first] = next;
      open.push_back(first);
      while (!open.empty()) {
        int p = open.back();
        open.pop_back();
        for (unsigned k = t->polys[p].firstLink; k != DT_NULL_LINK; k = t->links[k].next) {
          unsigned q = mesh->decodePolyIdPoly(t->links[k].ref);
          if (q < static_cast<unsigned>(n) && islands[q] < 0 && walkable(t->polys[q])) {
            islands[q] = next;
            open.push_back(static_cast<int>(q));
          }
        }
      }
      ++next;
    }
  }

  int islandOf(dtPolyRef ref) const {
    unsigned i = mesh->decodePolyIdPoly(ref);
    return i < islands.size() ? islands[i] : -1;
  }

  // The target an agent standing on `start` walks to for p: the nearest point of the mesh,
  // or, when that lies on another island, the nearest point of its own island.
  bool reachableTarget(dtPolyRef start, Vector3 p, dtPolyRef& ref, Vector3& out,
                       bool& sameIsland) const {
    if (!nearestAnywhere(p, ref, out)) return false;
    int island = islandOf(start);
    sameIsland = islandOf(ref) == island;
    if (sameIsland || island < 0) return true;
    const dtMeshTile* t = tile();
    dtPolyRef base = mesh->getPolyRefBase(t);
    Point target(p);
    float best = kInfinity;
    for (size_t i = 0; i < islands.size(); ++i) {
      if (islands[i] != island) continue;
      float closest[3];
      dtPolyRef candidate = base | static_cast<dtPolyRef>(i);
      if (dtStatusFailed(query->closestPointOnPoly(candidate, target.v, closest, nullptr)))
        continue;
      float d = dtVdistSqr(target.v, closest);
      if (d < best) best = d, ref = candidate, out = toVector(closest);
    }
    return best < kInfinity;
  }

  // Obstacle avoidance steers an agent around the other agents near it, but it also counts
  // the mesh's boundary as an obstacle, though the mesh is already shrunk by the agent's
  // radius: an agent whose path runs along or ends at the walkable edge would crawl and
  // zig-zag there. It is on only while other agents are within the agent's query range.
  dtCrowdAgentParams paramsOf(const NavMeshAgent& a, bool avoid = false) const {
    dtCrowdAgentParams p;
    std::memset(&p, 0, sizeof(p));
    // A radius of 0 would make the crowd's slow-down near the goal divide by zero.
    p.radius = std::max(nonNegative(a.radius), 0.01f);
    p.height = std::max(nonNegative(a.height), 0.01f);
    p.maxAcceleration = nonNegative(a.acceleration);
    p.maxSpeed = a.isStopped() ? 0 : nonNegative(a.speed);
    // Braking: near the end of its path the agent slows down with its acceleration so that
    // it stops there instead of overshooting and walking back.
    if (a.state_ == NavMeshAgent::PathState::Walking && std::isfinite(a.remaining_)) {
      float toStop = std::max(a.remaining_ - nonNegative(a.stoppingDistance), 0.0f);
      p.maxSpeed = std::min(p.maxSpeed, std::sqrt(2 * p.maxAcceleration * toStop));
    }
    p.collisionQueryRange = p.radius * 12;
    p.pathOptimizationRange = p.radius * 30;
    p.separationWeight = 2;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_SEPARATION | (avoid ? DT_CROWD_OBSTACLE_AVOIDANCE : 0);
    p.obstacleAvoidanceType = 0;
    p.queryFilterType = 0;
    return p;
  }

  void stopMoving(NavMeshAgent& a) {
    if (dtCrowdAgent* ag = crowd->getEditableAgent(a.crowdIndex_)) {
      dtVset(ag->vel, 0, 0, 0);
      dtVset(ag->nvel, 0, 0, 0);
      dtVset(ag->dvel, 0, 0, 0);
    }
    a.velocity_ = {};
  }

  // A fresh crowd of the given size, with every agent that was on the old one back in its
  // place; paths under way are asked for again.
  void makeCrowd(int size) {
    for (auto* a : agents) resolveRemaining(*a);
    std::vector<Vector3> where(agents.size());
    for (size_t i = 0; i < agents.size(); ++i)
      if (agents[i]->crowdIndex_ >= 0)
        where[i] = toVector(crowd->getAgent(agents[i]->crowdIndex_)->npos);
    float maxRadius = std::max(settings.agentRadius, 0.1f);
    for (auto* a : agents) maxRadius = std::max(maxRadius, nonNegative(a->radius));
    std::unique_ptr<dtCrowd, CrowdDeleter> fresh(dtAllocCrowd());
    if (!fresh || !fresh->init(crowdSlots(size), maxRadius, mesh.get())) {
      engineLog().error("navigation: out of memory for the agents");
      return;
    }
    crowd = std::move(fresh);
    rest.forget();
    capacity = size;
    placed = 0;
    for (size_t i = 0; i < agents.size(); ++i) {
      NavMeshAgent& a = *agents[i];
      if (a.crowdIndex_ < 0) continue;
      dtCrowdAgentParams params = paramsOf(a);
      Point p(where[i]);
      a.crowdIndex_ = crowd->addAgent(p.v, &params);
      if (a.crowdIndex_ >= 0) ++placed;
      if (a.pathPending() || a.hasPath()) a.state_ = NavMeshAgent::PathState::Requested;
    }
  }

  // Puts an agent on the mesh near p (moving its transform there); false when the mesh has
  // no point near.
  bool place(NavMeshAgent& a, Vector3 p) {
    dtPolyRef ref;
    Vector3 at;
    if (!nearest(p, reachOf(a), ref, at)) {
      engineLog().warningf("NavMeshAgent on {}: no navigation mesh near {}", a.sceneObject().path(),
                           describePoint(p));
      return false;
    }
    if (placed >= capacity) makeCrowd(std::max(kFirstCrowdCapacity, capacity * 2));
    dtCrowdAgentParams params = paramsOf(a);
    Point point(at);
    a.crowdIndex_ = crowd->addAgent(point.v, &params);
    if (a.crowdIndex_ < 0) return false;
    ++placed;
    a.velocity_ = {};
    a.transform().setPosition(at);
    a.synced_ = a.transform().position();
    return true;
  }

  // Works out a remaining distance left for later while the crowd still has what it
  // depends on.
  void resolveRemaining(const NavMeshAgent& a) const {
    if (!a.remainingStale_) return;
    a.remaining_ = a.crowdIndex_ >= 0 ? remainingOf(*crowd->getAgent(a.crowdIndex_)) : kInfinity;
    a.remainingStale_ = false;
  }

  void unplace(NavMeshAgent& a) {
    if (a.crowdIndex_ < 0) return;
    resolveRemaining(a);
    crowd->removeAgent(a.crowdIndex_);
    a.crowdIndex_ = -1;
    --placed;
    a.velocity_ = {};
  }

  void requestPath(NavMeshAgent& a) {
    dtPolyRef ref;
    Vector3 target;
    bool sameIsland;
    dtPolyRef start = crowd->getAgent(a.crowdIndex_)->corridor.getFirstPoly();
    if (!reachableTarget(start, a.requested_, ref, target, sameIsland) ||
        !crowd->requestMoveTarget(a.crowdIndex_, ref, Point(target).v)) {
      engineLog().warningf("NavMeshAgent on {}: no path to {}", a.sceneObject().path(),
                           describePoint(a.requested_));
      a.state_ = NavMeshAgent::PathState::None;
      a.remaining_ = 0, a.remainingStale_ = false;
      return;
    }
    a.target_ = target;
    a.state_ = NavMeshAgent::PathState::Computing;
    a.remaining_ = kInfinity, a.remainingStale_ = false;
  }

  // The length of the straight path from the agent along its corridor to the corridor's end.
  float remainingOf(const dtCrowdAgent& ag) const {
    const dtPathCorridor& c = ag.corridor;
    if (c.getPathCount() == 0) return kInfinity;
    float corners[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    int n = 0;
    dtStatus status = query->findStraightPath(ag.npos, c.getTarget(), c.getPath(), c.getPathCount(),
                                              corners, flags, nullptr, &n, kMaxCorners);
    if (dtStatusFailed(status) || n == 0 || !(flags[n - 1] & DT_STRAIGHTPATH_END)) return kInfinity;
    float sum = dtVdist(ag.npos, corners);
    for (int i = 1; i < n; ++i) sum += dtVdist(&corners[(i - 1) * 3], &corners[i * 3]);
    return sum;
  }

  // Before the crowd moves: hand moves, changed fields and new destinations.
  void prepare(NavMeshAgent& a) {
    Vector3 position = a.transform().position();
    if (a.crowdIndex_ < 0) {
      // An agent off the mesh tries again when something moves it.
      if (position != a.synced_) {
        a.synced_ = position;
        place(a, position);
      }
      if (a.crowdIndex_ < 0) return;
    } else if (position != a.synced_) {
      bool keepGoing = a.pathPending() || a.hasPath();
      unplace(a);
      if (!place(a, position)) {
        a.synced_ = position;
        a.state_ = NavMeshAgent::PathState::None;
        return;
      }
      if (keepGoing) a.state_ = NavMeshAgent::PathState::Requested;
    }
    const dtCrowdAgent* ag = crowd->getAgent(a.crowdIndex_);
    // The neighbours the crowd found in its last update.
    dtCrowdAgentParams params = paramsOf(a, ag->nneis > 0);
    const dtCrowdAgentParams& now = ag->params;
    if (params.radius != now.radius || params.height != now.height ||
        params.maxAcceleration != now.maxAcceleration || params.maxSpeed != now.maxSpeed ||
        params.updateFlags != now.updateFlags) {
      crowd->updateAgentParameters(a.crowdIndex_, &params);
      if (a.isStopped()) stopMoving(a);
    }
    if (a.state_ == NavMeshAgent::PathState::Requested) requestPath(a);
  }

  // After the crowd moved: path state, arrival, transform.
  void settle(NavMeshAgent& a, float dt) {
    using State = NavMeshAgent::PathState;
    const dtCrowdAgent* ag = crowd->getAgent(a.crowdIndex_);
    Vector3 position = toVector(ag->npos);
    a.velocity_ = toVector(ag->vel);
    if (a.state_ == State::Computing) {
      if (ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
        a.state_ = State::Walking;
      } else if (ag->targetState == DT_CROWDAGENT_TARGET_FAILED) {
        engineLog().warningf("NavMeshAgent on {}: no path to {}", a.sceneObject().path(),
                             describePoint(a.requested_));
        a.state_ = State::None;
        a.remaining_ = 0, a.remainingStale_ = false;
      }
    }
    if (a.state_ == State::Walking) {
      float stopping = nonNegative(a.stoppingDistance);
      float arriveWithin = std::max(stopping, kArriveTolerance);
      // The straight path to the corridor's end is never shorter than the straight line to
      // it: an agent farther than that from the end has not arrived, and its remaining
      // distance waits until it is read. (The end lies on the corridor's last polygon; the
      // margin covers rounding.)
      if (dtVdist(ag->npos, ag->corridor.getTarget()) > arriveWithin * 1.001f + 1e-3f) {
        a.remainingStale_ = true;
      } else {
        a.remaining_ = remainingOf(*ag);
        a.remainingStale_ = false;
      }
      if (!a.remainingStale_ && a.remaining_ <= arriveWithin) {
        a.state_ = State::Arrived;
        if (stopping < kArriveTolerance) {
          // On the end point itself: the agent is put there afresh, at rest.
          position = toVector(ag->corridor.getTarget());
          unplace(a);
          dtCrowdAgentParams params = paramsOf(a);
          a.crowdIndex_ = crowd->addAgent(Point(position).v, &params);
          if (a.crowdIndex_ >= 0) ++placed;
          a.remaining_ = 0, a.remainingStale_ = false;
        } else {
          crowd->resetMoveTarget(a.crowdIndex_);
          stopMoving(a);
        }
        a.velocity_ = {};
      }
    }
    Transform& t = a.transform();
    if (position != a.synced_) {
      t.setPosition(position);
      a.synced_ = t.position();
    }
    turn(a, dt);
  }

  void turn(NavMeshAgent& a, float dt) {
    Vector3 v = a.velocity_;
    if (!a.updateRotation || v.x * v.x + v.z * v.z < 1e-6f) return;
    Transform& t = a.transform();
    Vector3 euler = t.eulerAngles();
    float wanted = portableAtan2(v.x, v.z) * kRad2Deg;
    float delta = std::remainder(wanted - euler.y, 360.0f);
    float step = nonNegative(a.angularSpeed) * dt;
    delta = std::clamp(delta, -step, step);
    if (delta != 0) t.setEulerAngles({euler.x, euler.y + delta, euler.z});
  }
};

NavMesh::NavMesh(Scene& scene) : impl_(std::make_unique<Impl>(scene)) {}

NavMesh::~NavMesh() {
  // Agents may outlive the mesh: what they will read is worked out while it exists.
  if (impl_->crowd)
    for (auto* a : impl_->agents) impl_->resolveRemaining(*a);
}

float NavMesh::remainingDistanceOf(const NavMeshAgent& agent) const {
  const Impl& m = *impl_;
  if (!m.crowd || agent.crowdIndex_ < 0) return kInfinity;
  return m.remainingOf(*m.crowd->getAgent(agent.crowdIndex_));
}

Result<void> NavMesh::build(const Mesh& ground, const NavMeshSettings& settings) {
  auto data = buildNavMeshData(ground, settings);
  if (!data) return fail(data.error());
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query(dtAllocNavMeshQuery());
  if (!query || dtStatusFailed(query->init(data->get(), kQueryNodes)))
    return fail("out of memory for navigation queries");
  Impl& m = *impl_;
  for (auto* a : m.agents) m.unplace(*a);
  m.crowd.reset();
  m.query = std::move(query);
  m.mesh = std::move(*data);
  m.settings = settings;
  m.boundsMin = toVector(m.tile()->header->bmin);
  m.boundsMax = toVector(m.tile()->header->bmax);
  m.labelIslands();
  m.capacity = 0;
  m.placed = 0;
  m.makeCrowd(std::max<int>(kFirstCrowdCapacity, static_cast<int>(m.agents.size())));
  for (auto* a : m.agents) {
    if (!m.place(*a, a->transform().position())) continue;
    if (a->pathPending() || a->hasPath()) a->state_ = NavMeshAgent::PathState::Requested;
  }
  return {};
}

bool NavMesh::ready() const {
  return impl_->ready();
}

const NavMeshSettings& NavMesh::settings() const {
  return impl_->settings;
}

int NavMesh::polygonCount() const {
  return impl_->mesh ? impl_->tile()->header->polyCount : 0;
}

std::optional<Vector3> NavMesh::samplePosition(Vector3 p, float reach, float height) const {
  dtPolyRef ref;
  Vector3 out;
  if (!impl_->nearest(p, {nonNegative(reach), nonNegative(height), nonNegative(reach)}, ref, out))
    return std::nullopt;
  return out;
}

std::optional<Vector3> NavMesh::nearestPoint(Vector3 p) const {
  dtPolyRef ref;
  Vector3 out;
  if (!impl_->nearestAnywhere(p, ref, out)) return std::nullopt;
  return out;
}

bool NavMesh::calculatePath(Vector3 from, Vector3 to, NavPath& path) const {
  const Impl& m = *impl_;
  path.corners.clear();
  path.complete = false;
  dtPolyRef startRef, endRef;
  Vector3 start, end;
  bool sameIsland;
  if (!m.nearest(from, {1, 2, 1}, startRef, start) ||
      !m.reachableTarget(startRef, to, endRef, end, sameIsland))
    return false;
  dtPolyRef polys[kMaxPathPolys];
  int count = 0;
  Point s(start), e(end);
  dtStatus status =
      m.query->findPath(startRef, endRef, s.v, e.v, &m.filter, polys, &count, kMaxPathPolys);
  if (dtStatusFailed(status) || count == 0) return false;
  path.complete =
      sameIsland && polys[count - 1] == endRef && !dtStatusDetail(status, DT_PARTIAL_RESULT);
  if (polys[count - 1] != endRef) m.query->closestPointOnPoly(polys[count - 1], e.v, e.v, nullptr);
  float corners[kMaxCorners * 3];
  int n = 0;
  if (dtStatusFailed(m.query->findStraightPath(s.v, e.v, polys, count, corners, nullptr, nullptr,
                                               &n, kMaxCorners)))
    return false;
  for (int i = 0; i < n; ++i) path.corners.push_back(toVector(&corners[i * 3]));
  return true;
}

void NavMesh::beforeUpdate() {
  Impl& m = *impl_;
  if (!m.ready()) return;
  for (auto* a : m.agents) m.prepare(*a);
  float dt = m.scene.time().deltaTime();
  if (!(dt > 0)) return;
  m.crowdIndices.clear();
  for (auto* a : m.agents) m.crowdIndices.push_back(a->crowdIndex_);
  if (m.rest.stepNeeded(*m.crowd, m.crowdIndices)) {
    m.crowd->update(dt, nullptr);
    m.rest.stepped(*m.crowd, m.crowdIndices, dt);
  }
  for (auto* a : m.agents)
    if (a->crowdIndex_ >= 0) m.settle(*a, dt);
}

void NavMesh::add(NavMeshAgent& agent) {
  Impl& m = *impl_;
  m.agents.push_back(&agent);
  agent.synced_ = agent.transform().position();
  if (!m.ready()) return;
  // A destination given before the agent ever ran waits for it to be on the mesh.
  if (!m.place(agent, agent.synced_)) agent.state_ = NavMeshAgent::PathState::None;
}

void NavMesh::remove(NavMeshAgent& agent) {
  Impl& m = *impl_;
  if (m.ready()) m.unplace(agent);
  std::erase(m.agents, &agent);
  agent.state_ = NavMeshAgent::PathState::None;
  agent.remaining_ = 0, agent.remainingStale_ = false;
}

bool NavMesh::warp(NavMeshAgent& agent, Vector3 p) {
  Impl& m = *impl_;
  dtPolyRef ref;
  Vector3 at;
  if (!m.ready() || !m.nearest(p, reachOf(agent), ref, at)) return false;
  m.unplace(agent);
  if (!m.place(agent, at)) return false;
  agent.state_ = NavMeshAgent::PathState::None;
  agent.remaining_ = 0, agent.remainingStale_ = false;
  return true;
}

void NavMesh::resetPath(NavMeshAgent& agent) {
  Impl& m = *impl_;
  if (m.ready() && agent.crowdIndex_ >= 0) {
    m.crowd->resetMoveTarget(agent.crowdIndex_);
    m.stopMoving(agent);
  }
  agent.state_ = NavMeshAgent::PathState::None;
  agent.remaining_ = 0, agent.remainingStale_ = false;
}

}  // namespace adv
