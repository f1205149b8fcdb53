#pragma once
// What an exploration leaves: OUT/report.json (docs/explore.md gives its form), OUT/
// coverage.json in the form of `adventure run --coverage`, and the summary printed on the
// standard output.
#include <cstdint>
#include <optional>
#include <ostream>
#include <vector>

#include "apps/explore_command.h"
#include "apps/explore_findings.h"
#include "apps/run_command.h"
#include "platform/core/result.h"

namespace adv {

class CellArchive;
class FsmCoverage;

struct ExploreSummary {
  const RunOptions& run;
  const ExploreCommandArgs& args;
  const CellArchive& archive;
  const FsmCoverage& coverage;
  const std::vector<ExploreFinding>& findings;
  int64_t framesRun = 0;
  std::optional<int64_t> framesBudget;
  double secondsBudget = 0;
  size_t rounds = 0, episodes = 0, missedReturns = 0;
  bool deadEndsLooked = false;  // an ending was reached
  bool endingKnown = false;     // the game has one (marked, or named by --ending)
  uint64_t tries = 0;
};

Result<void> writeExploreReport(const ExploreSummary& summary, const std::string& folder);
void printExploreSummary(const ExploreSummary& summary, std::ostream& out);

}  // namespace adv
