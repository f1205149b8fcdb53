#pragma once
// Whether the crowd's next step can be left out because it would change nothing. A step
// moves agents that walk toward a target, that have others near them or that still move;
// an agent with no target, at rest, with no neighbour is left where it is, its boundary
// and corridor as they were (the step's own timers aside, which matter only once the
// agent has a target again, and then from zero or past their thresholds either way).
//
// The crowd counts as at rest once it has taken kRestfulSteps steps in a row, over at
// least kRestfulSeconds, in which every agent was such an agent and nothing about any of
// them changed, neither in the step nor between steps; from then on a step is left out
// while the agents read the same as after the last step taken. The length of the run also
// lets the crowd's path queue finish and drop any search of an agent that left.
#include <DetourCrowd.h>

#include <cstdint>
#include <span>
#include <vector>

namespace adv {

class CrowdRest {
 public:
  static constexpr int kRestfulSteps = 60;
  static constexpr double kRestfulSeconds = 2;

  // Before a step, with the crowd places of the agents (-1 for one not on it): whether
  // the step must run.
  bool stepNeeded(dtCrowd& crowd, std::span<const int> agents);
  // After a step that ran, of `dt` seconds.
  void stepped(dtCrowd& crowd, std::span<const int> agents, float dt);
  // Starts over (a new crowd).
  void forget();

 private:
  // What an agent reads as, every part by its bits.
  struct Agent {
    uint64_t firstPoly, lastPoly, targetRef;
    int32_t index, active, state, targetState, neighbours, pathCount, segments, flags;
    float position[3], velocity[3], desired[3], planned[3], desiredSpeed;
    float corridorPosition[3], corridorTarget[3], boundaryCentre[3], target[3];
    float radius, height, acceleration, maxSpeed, queryRange, optimizationRange, separation;
  };
  static void read(dtCrowd& crowd, std::span<const int> agents, std::vector<Agent>& out);
  static bool same(const std::vector<Agent>& a, const std::vector<Agent>& b);
  static bool idle(const std::vector<Agent>& agents);

  static_assert(sizeof(Agent) == 3 * 8 + 8 * 4 + 32 * 4, "compared by its bytes: no padding");

  std::vector<Agent> before_, after_, scratch_;
  bool afterKnown_ = false;
  int restfulSteps_ = 0;
  double restfulSeconds_ = 0;
};

}  // namespace adv
