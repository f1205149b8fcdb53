/*
 * Turns the results of an exploration into two JSON files and a short printed summary. Both
 * outputs read the same ExploreSummary, which refers to the archive, coverage and findings without
 * owning them, so those must outlive it. writeExploreReport builds the whole report in memory from
 * the helpers for findings, unreached parts and cells, then writes it, followed by the coverage.
 * Ordered JSON keeps the keys in the order they are set here.
 */
#include "apps/explore_report.h"

#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "platform/scene_files/json_text.h"
#include "platform/explore/cell_archive.h"
#include "platform/fsm/fsm_coverage.h"

namespace adv {
namespace {

using nlohmann::ordered_json;

// The command line that replays a finding's steps.
std::string replayLine(const ExploreSummary& s, const std::string& steps) {
  std::string line = "adventure run " + s.run.scene + " --input " + steps;
  // From here on a flag is added only where the value differs from 0, 1/60 or an empty string. A
  // frame time of 0.02 adds " --frame-time 0.02"; one within 1e-12 of 1/60 adds nothing.
  if (s.run.seed != 0) line += " --seed " + std::to_string(s.run.seed);
  if (std::abs(s.run.frameTime - 1.0 / 60.0) > 1e-12)
    line += fmt::format(" --frame-time {}", s.run.frameTime);
  if (!s.run.data.empty()) line += " --data " + s.run.data;
  if (!s.run.deviceLocale.empty()) line += " --device-locale " + s.run.deviceLocale;
  if (!s.run.publisher.empty()) line += " --publisher " + s.run.publisher;
  return line;
}

// For the folder "01-error" the file paths read "findings/01-error/steps.json" and so on, relative
// to the output folder. The replay command alone has the output folder in front, since it is meant
// to be run from where the exploration was started.
ordered_json findingJson(const ExploreSummary& s, const ExploreFinding& f) {
  const std::string folder = "findings/" + f.folder;
  ordered_json j = ordered_json::object();
  j["kind"] = findingKindName(f.kind);
  j["what"] = f.what;
  j["folder"] = folder;
  j["steps"] = folder + "/steps.json";
  j["rawSteps"] = folder + "/raw.steps.json";
  j["stepCount"] = f.shortSteps.size();
  j["rawStepCount"] = f.steps.size();
  j["frame"] = f.frame;
  j["replays"] = f.replays;
  j["shorteningRuns"] = f.tries;
  // Without a screenshot the key is still there, holding null.
  j["screenshot"] = f.screenshot ? ordered_json(folder + "/screenshot.png") : ordered_json();
  j["replay"] = replayLine(s, (std::filesystem::path(s.args.out) / folder / "steps.json").string());
  if (f.kind == FindingKind::DeadEnd) {
    j["cell"] = f.cell;
    j["region"] = f.deadCells;
  }
  return j;
}

// Flattens the per-machine lists of the coverage report into two lists, where each entry carries
// its machine's reference: object "/door" with machine "lock" becomes "/door#Fsm:lock".
ordered_json unreached(const FsmCoverage& coverage) {
  ordered_json states = ordered_json::array(), transitions = ordered_json::array();
  const ordered_json report = coverage.report();
  for (const auto& machine : report["stateMachines"]) {
    std::string ref =
        machine["object"].get<std::string>() + "#Fsm:" + machine["name"].get<std::string>();
    for (const auto& state : machine["unreachedStates"])
      states.push_back({{"machine", ref}, {"state", state}});
    for (const auto& t : machine["untakenTransitions"])
      transitions.push_back(
          {{"machine", ref}, {"from", t["from"]}, {"event", t["event"]}, {"to", t["to"]}});
  }
  return {{"states", states}, {"transitions", transitions}};
}

ordered_json cellsJson(const CellArchive& archive) {
  ordered_json list = ordered_json::array();
  for (const ArchiveCell& c : archive.cells()) {
    ordered_json next = ordered_json::array();
    // The archive links cells by their index in cells(); the report gives ids instead, so that a
    // link can be followed without counting list positions.
    for (size_t n : c.next) next.push_back(archive.cells()[n].id);
    ordered_json j = ordered_json::object();
    j["id"] = c.id;
    j["ending"] = c.ending;
    j["stepCount"] = c.steps.size();
    j["frames"] = c.frames;
    j["chosen"] = c.chosen;
    j["visits"] = c.visits;
    j["tries"] = c.tries;
    j["next"] = std::move(next);
    j["description"] = c.description;
    list.push_back(std::move(j));
  }
  return list;
}

}  // namespace

Result<void> writeExploreReport(const ExploreSummary& s, const std::string& folder) {
  auto totals = s.coverage.totals();
  ordered_json report = ordered_json::object();
  report["format"] = "adventure explore 1";
  report["scene"] = s.run.scene;
  report["seed"] = s.run.seed;
  // A frame budget takes precedence, and just one of the two keys is written: a budget of 5000
  // frames gives {"frames": 5000}, and the seconds are used when no frame budget is set.
  report["budget"] = s.framesBudget ? ordered_json{{"frames", *s.framesBudget}}
                                    : ordered_json{{"seconds", s.secondsBudget}};
  report["framesRun"] = s.framesRun;
  report["rounds"] = s.rounds;
  report["episodes"] = s.episodes;
  report["missedReturns"] = s.missedReturns;
  size_t endings = 0;
  for (const ArchiveCell& c : s.archive.cells()) endings += c.ending ? 1 : 0;
  report["cells"] = {{"total", s.archive.size()}, {"endings", endings}};
  report["states"] = {{"reached", totals.statesReached}, {"total", totals.states}};
  report["transitions"] = {{"taken", totals.transitionsTaken}, {"total", totals.transitions}};
  report["deadEnds"] = {
      {"endingKnown", s.endingKnown}, {"lookedFor", s.deadEndsLooked}, {"tries", s.tries}};
  ordered_json findings = ordered_json::array();
  for (const ExploreFinding& f : s.findings) findings.push_back(findingJson(s, f));
  report["findings"] = std::move(findings);
  report["unreached"] = unreached(s.coverage);
  report["cellList"] = cellsJson(s.archive);

  auto write = [&](const std::string& name, const ordered_json& j) -> Result<void> {
    std::string path = (std::filesystem::path(folder) / name).string();
    // Opening the file does not create `folder`, which has to exist already; an older report there
    // is replaced.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << writeJson(j) << '\n';
    // Closing flushes what is still buffered, so the test after it also catches a write that fails
    // late, as on a full disk.
    file.close();
    if (!file) return fail("cannot write " + path);
    return {};
  };
  // The first failure ends the writing: if report.json cannot be written, coverage.json is not
  // attempted.
  if (auto r = write("report.json", report); !r) return r;
  return write("coverage.json", s.coverage.report());
}

void printExploreSummary(const ExploreSummary& s, std::ostream& out) {
  size_t endings = 0;
  for (const ArchiveCell& c : s.archive.cells()) endings += c.ending ? 1 : 0;
  out << fmt::format("cells {} ({} at an ending), {}, findings {}\n", s.archive.size(), endings,
                     s.coverage.summary(), s.findings.size());
  for (const ExploreFinding& f : s.findings)
    out << fmt::format("{}: {} ({} steps, shortened from {}; {}/findings/{})\n",
                       findingKindName(f.kind), f.what, f.shortSteps.size(), f.steps.size(),
                       s.args.out, f.folder);
  // Silent when dead ends were looked for. Otherwise the two messages tell apart a game with no
  // known ending, which the user can remedy by naming one, from a known ending the bot did not get
  // to.
  if (!s.deadEndsLooked && !s.endingKnown)
    out << "dead ends: not looked for, no ending is known (--ending, or \"ending\": true on a "
           "state)\n";
  else if (!s.deadEndsLooked)
    out << "dead ends: not looked for, no ending was reached\n";
  auto totals = s.coverage.totals();
  // The line depends on the states alone. With 10 of 12 states reached and 15 of 20 transitions
  // taken it reports 2 states and 5 transitions; with all states reached it is left out.
  if (totals.statesReached < totals.states)
    out << fmt::format("never reached: {} states, {} transitions (report.json, \"unreached\")\n",
                       totals.states - totals.statesReached,
                       totals.transitions - totals.transitionsTaken);
}

}  // namespace adv
