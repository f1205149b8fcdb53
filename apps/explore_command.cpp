/*
 * Searches a game's states in rounds. Each round picks cells from the archive, has runRound replay
 * the steps to them and explore on, then merges the results and failures into one Exploration
 * before the next round chooses. The loop stops on a budget of frames or of seconds. The findings
 * are then put in a fixed order, settled (shortened and replayed), and only after that summed up
 * in the report, the page and the exit status. Options are checked before the output folder is
 * touched, so a bad option leaves an earlier report as it was.
 */
#include "apps/explore_command.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include <fmt/format.h>

#include "apps/explore_findings.h"
#include "apps/explore_report.h"
#include "apps/explore_rounds.h"
#include "apps/parse_whole.h"
#include "apps/report_command.h"
#include "apps/run_command.h"
#include "platform/scene_files/json_text.h"
#include "platform/core/random.h"
#include "platform/explore/cell_archive.h"
#include "platform/fsm/fsm_coverage.h"

namespace adv {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// A round's cells are chosen from the archive as the round before left it. If this number followed
// the workers, -j would change which cells are chosen and so what a seed finds.
constexpr size_t kRoundJobs = 8;  // jobs of a round, whatever the number of workers
constexpr double kDefaultBudget = 30;

// The seed of one job's actions, from the run's seed, the round and the job.
uint64_t jobSeed(uint64_t seed, size_t round, size_t job) {
  // Round and job are mixed in one after the other, so swapping them gives another seed, and jobs
  // sent to the same cell draw different actions. Nothing about the worker or the time enters.
  uint64_t h = seed ^ 0x9e3779b97f4a7c15ull;
  for (uint64_t v : {static_cast<uint64_t>(round), static_cast<uint64_t>(job)}) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    h *= 0xff51afd7ed558ccdull;
  }
  return h;
}

// When `frames` is set it alone ends the exploration, and `seconds` keeps its default unused.
struct Limits {
  std::optional<int64_t> frames;
  double seconds = kDefaultBudget;
  size_t jobs = 1;
  uint64_t tries = 100;
};

// An empty text means the option was not given and leaves the default in place. The first bad
// option ends the reading with `limits` and `setup` partly filled, so the caller must not go on
// with them.
Result<void> readArgs(const ExploreCommandArgs& args, Limits& limits, ExploreSetup& setup) {
  if (!args.budget.empty() && !args.frames.empty())
    return fail("--budget and --frames: give one budget, in seconds or in frames");
  if (!args.budget.empty()) {
    double s = 0;
    // A NaN would pass `s <= 0` as false, and an infinite budget would never be used up, so both
    // are turned away by isfinite.
    if (!parseWhole(args.budget, s) || !std::isfinite(s) || s <= 0)
      return fail("--budget: expected a number of seconds above 0, got " + args.budget);
    limits.seconds = s;
  }
  if (!args.frames.empty()) {
    int64_t n = 0;
    if (!parseWhole(args.frames, n) || n < 1)
      return fail("--frames: expected a whole number of frames above 0, got " + args.frames);
    limits.frames = n;
  }
  // `out` comes in holding the default and keeps it when the text is empty. The range is checked
  // for a given text only.
  auto whole = [](const std::string& text, const char* name, int64_t low, int64_t high,
                  int64_t& out) -> Result<void> {
    if (text.empty()) return {};
    if (!parseWhole(text, out) || out < low || out > high)
      return fail(
          fmt::format("{}: expected a whole number from {} to {}, got {}", name, low, high, text));
    return {};
  };
  // hardware_concurrency may give 0 when the number of cores is unknown, hence at least 1.
  int64_t jobs = std::max(1u, std::thread::hardware_concurrency());
  if (auto r = whole(args.jobs, "-j", 1, 256, jobs); !r) return r;
  limits.jobs = static_cast<size_t>(jobs);
  int64_t episode = setup.episodeFrames;
  if (auto r = whole(args.episode, "--episode", 1, 1'000'000, episode); !r) return r;
  setup.episodeFrames = episode;
  int64_t tries = static_cast<int64_t>(limits.tries);
  if (auto r = whole(args.tries, "--tries", 1, 1'000'000, tries); !r) return r;
  limits.tries = static_cast<uint64_t>(tries);
  if (!args.hang.empty()) {
    double s = 0;
    if (!parseWhole(args.hang, s) || !std::isfinite(s) || s <= 0)
      return fail("--hang: expected a number of seconds above 0, got " + args.hang);
    setup.hangSeconds = s;
  }
  for (const std::string& text : args.endings) {
    auto parsed = parseEndingState(text);
    if (!parsed.ok) return fail("--ending: " + parsed.error);
    setup.endings.push_back(parsed.ending);
  }
  return {};
}

// The bot's state between rounds.
struct Exploration {
  CellArchive archive;
  FsmCoverage coverage;
  std::map<std::string, ExploreFinding> errors;  // by line
  // Two crashes with the same status count as one finding, whatever led to them.
  std::map<int, ExploreFinding> crashes;         // by exit status
  // Hangs are not told apart: one is kept for the whole exploration, the shortest.
  std::optional<ExploreFinding> hang;
  bool endingKnown = false;  // some state machine seen has an ending state
  // Counts the replayed frames of each return too, not only the explored ones, and is what
  // --frames is held against.
  int64_t frames = 0;
  // missedReturns counts the episodes whose replay ended in another cell than the one asked for.
  size_t rounds = 0, episodes = 0, missedReturns = 0;
  double workerSeconds = 0;
};

// `count` must not be above the number of steps. A path entry with "steps": 3 gets the first three
// steps of its episode.
json prefix(const json& steps, size_t count) {
  return json(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(count));
}

// Keeps the finding with fewer steps (or as many and fewer frames).
void keepShorter(ExploreFinding& kept, ExploreFinding found) {
  // A tie in both keeps the earlier finding, so the order of merging decides which one stays.
  if (found.steps.size() < kept.steps.size() ||
      (found.steps.size() == kept.steps.size() && found.frames < kept.frames))
    kept = std::move(found);
}

// Takes one episode into the archive, the errors and the coverage. A refused job is turned away
// before anything is counted; a failed coverage merge comes after the rest is already in, so the
// caller has to give up on either.
Result<void> merge(Exploration& x, const json& result) {
  if (result.contains("refused")) return fail(result["refused"].get<std::string>());
  ++x.episodes;
  const json& steps = result["steps"];
  const json& cells = result["cells"];
  // Empty for the first entry, which was reached by replay and not by a tried action. A path A, B,
  // B gives three visits but two tries: one from A that led to B, one from B that led back to B.
  std::optional<size_t> previous;
  bool foundNew = false;
  for (const json& entry : result["path"]) {
    const std::string id = entry["cell"].get<std::string>();
    // Asked before reach() below takes the cell in; afterwards no cell would look new.
    foundNew = foundNew || !x.archive.find(id);
    const json& cell = cells[id];
    size_t index = x.archive.reach(
        id, nlohmann::ordered_json(cell["description"]), cell["ending"].get<bool>(),
        prefix(steps, entry["steps"].get<size_t>()), entry["frames"].get<int64_t>());
    if (cell["endingKnown"].get<bool>()) x.endingKnown = true;
    x.archive.visited(index);
    if (previous) {
      x.archive.tried(*previous);
      x.archive.led(*previous, index);
    }
    previous = index;
  }
  // The credit goes to the cell the job was sent to, once for the episode however many new cells
  // it met.
  if (foundNew)
    if (const size_t* from = x.archive.find(result["from"].get<std::string>()))
      x.archive.foundNew(*from);
  for (const json& e : result["errors"]) {
    ExploreFinding f;
    f.kind = FindingKind::Error;
    f.what = e["text"].get<std::string>();
    f.steps = prefix(steps, e["steps"].get<size_t>());
    // Frames count from 0, so an error logged in frame 41 needs a run of 42 frames to show again.
    f.frames = e["frame"].get<int64_t>() + 1;
    if (auto it = x.errors.find(f.what); it != x.errors.end())
      keepShorter(it->second, std::move(f));
    else
      x.errors.emplace(f.what, std::move(f));
  }
  if (!result["returned"].get<bool>()) ++x.missedReturns;
  x.frames += result["frames"].get<int64_t>();
  if (auto merged = x.coverage.merge(result["coverage"]); !merged) return merged;
  return {};
}

// A failed job leaves no path or coverage, only the steps it was known to have taken. It is
// charged `frames`, its planned length, even if it ended sooner, so a game that fails in every job
// still uses up a frame budget.
void noteFailure(Exploration& x, const FailedJob& failed, int64_t frames, double hangSeconds) {
  ExploreFinding f;
  f.steps = failed.steps;
  f.frames = frames;
  x.frames += frames;
  ++x.episodes;
  if (failed.hang) {
    f.kind = FindingKind::Hang;
    f.what = failed.frame >= 0 ? fmt::format("a frame took longer than {} s", hangSeconds)
                               : "the run stopped answering";
    // With the frame known, the run need only last through it; otherwise the planned length stays.
    if (failed.frame >= 0) f.frames = failed.frame + 1;
    if (x.hang)
      keepShorter(*x.hang, std::move(f));
    else
      x.hang = std::move(f);
    return;
  }
  f.kind = FindingKind::Crash;
  f.status = failed.status;
  // A status above 128 is read as 128 plus a signal number: 139 gives signal 11.
  f.what = failed.status > 128 ? fmt::format("the run ended by signal {} ({})", failed.status - 128,
                                             strsignal(failed.status - 128))
                               : fmt::format("the run ended with status {}", failed.status);
  if (auto it = x.crashes.find(f.status); it != x.crashes.end())
    keepShorter(it->second, std::move(f));
  else
    x.crashes.emplace(f.status, std::move(f));
}

// What tells a cell from the first one: the states that differ, up to three.
std::string changedStates(const CellArchive& archive, const ArchiveCell& cell) {
  // `cell` comes from the archive, so there is a first cell to compare with.
  const auto& first = archive.cells().front().description["states"];
  std::string out;
  int shown = 0;
  for (auto& [machine, state] : cell.description["states"].items()) {
    // A machine the first cell does not have counts as a difference; one that only the first cell
    // has is not named.
    if (first.contains(machine) && first[machine] == state) continue;
    // With five differences the first three are named, and the fourth adds ", ..." and ends the
    // list.
    if (shown++ == 3) {
      out += ", ...";
      break;
    }
    out += (out.empty() ? "" : ", ") + machine + ": " + state.get<std::string>();
  }
  return out.empty() ? "" : " (" + out + ")";
}

// The progress line, on a terminal only.
void progress(const Exploration& x, const Limits& limits, double seconds, bool tty) {
  if (!tty) return;
  std::string budget = limits.frames ? fmt::format("{}/{} frames", x.frames, *limits.frames)
                                     : fmt::format("{:.0f}/{:.0f} s", seconds, limits.seconds);
  // The line is written over itself: \r goes back to its start and \x1b[K clears what a longer one
  // left. It has no line end, so the caller writes one before other output.
  fmt::print(stderr, "\rexplore: {}, {} cells, {} findings\x1b[K", budget, x.archive.size(),
             x.errors.size() + x.crashes.size() + (x.hang ? 1 : 0));
  std::fflush(stderr);
}

}  // namespace

// The options are bound to `args` by reference, so it must live until the command line is parsed.
// Numbers stay text here and are checked by readArgs.
CLI::App* addExploreCommand(CLI::App& app, ExploreCommandArgs& args) {
  CLI::App* explore = app.add_subcommand(
      "explore", "A bot plays the scene on its own and reports crashes, errors and dead ends.");
  explore->add_option("--budget", args.budget, "Seconds to explore for (default 30)")
      ->type_name("S");
  explore
      ->add_option("--frames", args.frames,
                   "Frames to explore for, in place of seconds: the same seed and frames give "
                   "the same findings at any -j")
      ->type_name("N");
  explore->add_option("-j,--jobs", args.jobs, "Worker processes (default: one per core)")
      ->type_name("N");
  explore
      ->add_option("--out", args.out,
                   "Folder of the report and findings (default adventure-explore)")
      ->type_name("DIR");
  // One value for each --ending, so that an argument after it is not taken as another state;
  // TakeAll gathers the repeated ones.
  explore
      ->add_option("--ending", args.endings,
                   "A state that ends the game (STATE, or OBJECT#Fsm:MACHINE:STATE); repeatable")
      ->type_name("STATE")
      ->expected(1)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  explore->add_option("--episode", args.episode, "Frames each return explores for (default 400)")
      ->type_name("N");
  explore
      ->add_option("--hang", args.hang, "Seconds a frame may take before it is a hang (default 2)")
      ->type_name("S");
  explore
      ->add_option("--tries", args.tries,
                   "Actions tried in each cell of a region before it is a dead end (default 100)")
      ->type_name("N");
  return explore;
}

// A report.html that cannot be written is only told on `err` and leaves the exit status alone,
// while a failed writeExploreReport gives 2.
int runExploreCommand(const ExploreCommandArgs& args, const RunOptions& run,
                      const TypeRegistry& types, std::ostream& out, std::ostream& err) {
  using Clock = std::chrono::steady_clock;
  const auto started = Clock::now();
  auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - started).count(); };
  Limits limits;
  ExploreSetup setup;
  setup.run = run;
  if (auto r = readArgs(args, limits, setup); !r) {
    err << "adventure: explore: " << r.error() << " (adventure explore --help)\n";
    return 2;
  }
  std::error_code ec;
  fs::create_directories(args.out, ec);
  // The folder may exist already, so what counts is that it is there now, not what
  // create_directories said.
  if (!fs::is_directory(args.out, ec)) {
    err << "adventure: explore: --out: cannot make the folder " << args.out << '\n';
    return 2;
  }
  // What an earlier exploration wrote there is replaced whole.
  for (const char* old : {"findings", "work", "report.json", "coverage.json", "timing.json"})
    fs::remove_all(fs::path(args.out) / old, ec);
  const std::string work = (fs::path(args.out) / "work").string();
  fs::create_directories(work, ec);
  const bool tty = isatty(STDERR_FILENO);

  Exploration x;
  // One generator serves the choices of all rounds, apart from the jobs' own seeds, so the same
  // seed and archive give the same cells.
  Random choosing(run.seed);
  for (;;) {
    // Looked at between rounds only, so the last round may run past the budget. At least one round
    // is run either way: a budget of 1 frame still gets all jobs of the first.
    if (limits.frames ? x.frames >= *limits.frames : x.rounds > 0 && elapsed() >= limits.seconds)
      break;
    std::vector<ExploreJob> jobs;
    // SIZE_MAX stands for a fresh start without steps. It is used while the archive is empty,
    // which lasts beyond the first round if all its jobs fail.
    std::vector<size_t> from = x.archive.size() == 0 ? std::vector<size_t>(kRoundJobs, SIZE_MAX)
                                                     : x.archive.choose(kRoundJobs, choosing);
    for (size_t j = 0; j < from.size(); ++j) {
      ExploreJob job;
      job.id = j;
      job.seed = jobSeed(run.seed, x.rounds, j);
      if (from[j] != SIZE_MAX) {
        // The job takes copies: the archive changes while this round is merged, and the job's
        // frames are still read then.
        const ArchiveCell& cell = x.archive.cells()[from[j]];
        job.cell = cell.id;
        job.steps = cell.steps;
        job.frames = cell.frames;
      }
      jobs.push_back(std::move(job));
    }
    RoundResults round = runRound(setup, jobs, limits.jobs, work, types);
    for (double s : round.workerSeconds) x.workerSeconds += s;
    // Results and failures are two lists, each needed in job order, walked together. With results
    // of jobs 0, 2 and 3 and a failure of job 1, the failure is noted after 0 and before 2, so
    // ties and shortest steps do not depend on which worker ended first.
    size_t failedAt = 0;
    for (const json& result : round.results) {
      // Failures merge in job order with the results around them.
      while (failedAt < round.failed.size() &&
             round.failed[failedAt].job < result["job"].get<size_t>()) {
        const FailedJob& f = round.failed[failedAt++];
        noteFailure(x, f, jobs[f.job].frames + setup.episodeFrames, setup.hangSeconds);
      }
      // Ends the whole exploration, not just this job.
      if (auto merged = merge(x, result); !merged) {
        if (tty) err << '\n';
        err << "adventure: " << merged.error() << '\n';
        fs::remove_all(work, ec);
        return 2;
      }
    }
    // Failures of jobs after the last result, or all of them when no job gave one.
    for (; failedAt < round.failed.size(); ++failedAt) {
      const FailedJob& f = round.failed[failedAt];
      noteFailure(x, f, jobs[f.job].frames + setup.episodeFrames, setup.hangSeconds);
    }
    ++x.rounds;
    progress(x, limits, elapsed(), tty);
  }
  // Taken before the findings are settled, so shortening does not count as exploring time.
  const double exploreSeconds = elapsed();
  if (tty) err << '\n';

  // The findings, in a fixed order: crashes, the hang, error lines, dead ends.
  std::vector<ExploreFinding> findings;
  // The maps run by status and by line text, not by time of finding. This order also numbers the
  // finding folders, such as "01-crash".
  for (auto& [status, f] : x.crashes) findings.push_back(f);
  if (x.hang) findings.push_back(*x.hang);
  for (auto& [line, f] : x.errors) findings.push_back(f);
  // Only a game whose ending the bot has reached can tell a dead end from a way not found.
  bool endingReached = false;
  for (const ArchiveCell& c : x.archive.cells()) endingReached = endingReached || c.ending;
  const bool lookForDeadEnds = endingReached;
  if (lookForDeadEnds)
    for (size_t c : x.archive.deadEnds(limits.tries)) {
      const ArchiveCell& cell = x.archive.cells()[c];
      ExploreFinding f;
      f.kind = FindingKind::DeadEnd;
      f.what = "no ending can be reached from cell " + cell.id + changedStates(x.archive, cell);
      f.cell = cell.id;
      // A replay shows the dead end when it stops in any cell of the region, not just in this one.
      for (size_t r : x.archive.deadRegion(c)) f.deadCells.insert(x.archive.cells()[r].id);
      f.steps = cell.steps;
      f.frames = cell.frames;
      findings.push_back(std::move(f));
    }
  const std::string findingsFolder = (fs::path(args.out) / "findings").string();
  fs::create_directories(findingsFolder, ec);
  // Fills in the shortened steps, folder and screenshot flag of each finding, which the report
  // needs, so it comes before the summary.
  settleFindings(setup, findings, limits.jobs, findingsFolder, types);
  fs::remove_all(work, ec);

  ExploreSummary summary{run, args, x.archive, x.coverage, findings};
  summary.framesRun = x.frames;
  summary.framesBudget = limits.frames;
  summary.secondsBudget = limits.frames ? 0 : limits.seconds;
  summary.rounds = x.rounds;
  summary.episodes = x.episodes;
  summary.missedReturns = x.missedReturns;
  // Tells "no dead ends" from "not looked for", which an empty list alone would not.
  summary.deadEndsLooked = lookForDeadEnds;
  summary.endingKnown = x.endingKnown || !setup.endings.empty();
  summary.tries = limits.tries;
  if (auto written = writeExploreReport(summary, args.out); !written) {
    err << "adventure: explore: " << written.error() << '\n';
    return 2;
  }
  // The page to look at: the scene's state machines coloured by what the bot reached, and
  // each finding with its picture.
  if (auto page = writeReport((fs::path(args.out) / "report.html").string(),
                              {{run.scene}, {}, {}, args.out, "", ""}, types);
      !page)
    err << "adventure: explore: report.html: " << page.error() << '\n';
  // Divided by the workers' summed time, not the time passed: 8000 frames by 4 workers of 5 s each
  // is 400. It is 0 when no worker time was measured.
  const double perWorker =
      x.workerSeconds > 0 ? static_cast<double>(x.frames) / x.workerSeconds : 0;
  std::ofstream timing(fs::path(args.out) / "timing.json", std::ios::binary | std::ios::trunc);
  // "seconds" is read anew and so includes settling and the report, unlike "exploreSeconds".
  timing << writeJson(json{{"seconds", elapsed()},
                           {"exploreSeconds", exploreSeconds},
                           {"workers", limits.jobs},
                           {"framesPerSecondPerWorker", std::round(perWorker)}})
         << '\n';
  printExploreSummary(summary, out);
  out << fmt::format("{} frames in {:.1f} s ({:.0f} frames a second per worker, {} workers)\n",
                     x.frames, exploreSeconds, perWorker, limits.jobs);
  return findings.empty() ? 0 : 1;
}

}  // namespace adv
