/*
 * Compares byte snapshots of the crowd's agents to tell when a step can be skipped. stepNeeded()
 * fills before_; if the step runs, stepped() must follow with the same agent list, since it judges
 * the step against that snapshot and keeps the new reading in after_. A skipped step leaves the
 * counters and after_ alone, so skipping goes on until a reading differs.
 */
#include "platform/navigation/internal/crowd_rest.h"

#include <cstring>

namespace adv {

void CrowdRest::read(dtCrowd& crowd, std::span<const int> agents, std::vector<Agent>& out) {
  out.clear();
  for (int index : agents) {
    Agent r;
    // Entries without a crowd agent keep these zeros, so their bytes still compare equal from one
    // reading to the next.
    std::memset(&r, 0, sizeof r);
    r.index = index;
    if (const dtCrowdAgent* ag = index >= 0 ? crowd.getAgent(index) : nullptr) {
      const dtPathCorridor& c = ag->corridor;
      r.firstPoly = c.getFirstPoly();
      r.lastPoly = c.getLastPoly();
      r.targetRef = ag->targetRef;
      r.active = ag->active;
      r.state = ag->state;
      r.targetState = ag->targetState;
      r.neighbours = ag->nneis;
      r.pathCount = c.getPathCount();
      r.segments = ag->boundary.getSegmentCount();
      const dtCrowdAgentParams& p = ag->params;
      // Packs three small settings into separate bits: 5, 3 and 1 give 5 + 768 + 65536 = 66309.
      r.flags = p.updateFlags | p.obstacleAvoidanceType << 8 | p.queryFilterType << 16;
      std::memcpy(r.position, ag->npos, sizeof r.position);
      std::memcpy(r.velocity, ag->vel, sizeof r.velocity);
      std::memcpy(r.desired, ag->dvel, sizeof r.desired);
      std::memcpy(r.planned, ag->nvel, sizeof r.planned);
      r.desiredSpeed = ag->desiredSpeed;
      std::memcpy(r.corridorPosition, c.getPos(), sizeof r.corridorPosition);
      std::memcpy(r.corridorTarget, c.getTarget(), sizeof r.corridorTarget);
      std::memcpy(r.boundaryCentre, ag->boundary.getCenter(), sizeof r.boundaryCentre);
      std::memcpy(r.target, ag->targetPos, sizeof r.target);
      r.radius = p.radius;
      r.height = p.height;
      r.acceleration = p.maxAcceleration;
      r.maxSpeed = p.maxSpeed;
      r.queryRange = p.collisionQueryRange;
      r.optimizationRange = p.pathOptimizationRange;
      r.separation = p.separationWeight;
    }
    out.push_back(r);
  }
}

// Order counts, and so does the sign of a zero; a needless difference only costs an extra step.
bool CrowdRest::same(const std::vector<Agent>& a, const std::vector<Agent>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(Agent)) == 0;
}

bool CrowdRest::idle(const std::vector<Agent>& agents) {
  for (const Agent& r : agents)
    if (r.active && (r.state != DT_CROWDAGENT_STATE_WALKING ||
                     r.targetState != DT_CROWDAGENT_TARGET_NONE || r.neighbours != 0))
      return false;
  return true;
}

bool CrowdRest::stepNeeded(dtCrowd& crowd, std::span<const int> agents) {
  read(crowd, agents, before_);
  // Both limits must be met: at 60 steps a second the two seconds take about 120 steps, while at
  // 0.1 s a step the 60 steps take six seconds.
  return !(afterKnown_ && restfulSteps_ >= kRestfulSteps && restfulSeconds_ >= kRestfulSeconds &&
           same(before_, after_));
}

void CrowdRest::stepped(dtCrowd& crowd, std::span<const int> agents, float dt) {
  read(crowd, agents, scratch_);
  // The first comparison finds changes made by the step, the second those made since the previous
  // one.
  bool restful = afterKnown_ && idle(before_) && same(before_, scratch_) && same(before_, after_);
  if (restful) {
    ++restfulSteps_;
    restfulSeconds_ += dt;
  } else {
    restfulSteps_ = 0;
    restfulSeconds_ = 0;
  }
  // Swapping keeps both buffers' storage for reuse; the next read() clears scratch_.
  after_.swap(scratch_);
  afterKnown_ = true;
}

void CrowdRest::forget() {
  // The old snapshots stay in memory, and this flag keeps them from being compared with a new
  // crowd.
  afterKnown_ = false;
  restfulSteps_ = 0;
  restfulSeconds_ = 0;
}

}  // namespace adv
