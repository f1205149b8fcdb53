/*
 * Runs scene test cases on several threads and reports the results. runTestCommand checks all the
 * options first, finds the cases and takes its shard of them; workers then fill one
 * SceneTestReport per case while OrderedPrinter writes the lines in list order. Once every worker
 * has been joined, the finished reports feed the count line, the JUnit file, the coverage file,
 * the results summary and the report page, in that order. The exit code is 0 when all cases
 * passed, 1 when some failed, and 2 when the command was refused or a requested file could not be
 * written.
 */
#include "apps/test_command.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

#include "apps/child_process.h"
#include "apps/gameplay_types.h"
#include "apps/junit_report.h"
#include "apps/parse_whole.h"
#include "apps/report_command.h"
#include "apps/scene_test_files.h"
#include "apps/scene_test_run.h"
#include "platform/scene_files/json_text.h"
#include "platform/fsm/fsm_coverage.h"

namespace adv {
namespace {

// Limits only a number given with -j; the default taken from the cores is not held to it.
constexpr int kMaxJobs = 256;

// Prints each case's lines as soon as every case before it in the list has finished.
class OrderedPrinter {
 public:
  OrderedPrinter(std::vector<SceneTestReport>& reports, std::ostream& out)
      : reports_(reports), done_(reports.size(), false), out_(out) {}

  // Called from any worker, once reports_[i] is completely filled. The lock guards done_, next_
  // and the stream, and it also makes the other workers' finished reports visible to the thread
  // that prints them.
  void finished(size_t i) {
    std::lock_guard lock(mutex_);
    done_[i] = true;
    // If case 2 ends first, nothing is printed; when 0 ends, only 0 is; when 1 ends, both 1 and 2
    // are.
    for (; next_ < done_.size() && done_[next_]; ++next_) {
      const SceneTestReport& r = reports_[next_];
      // A line a case: a failure's first difference, and where its files are kept.
      out_ << (r.passed ? "PASS " : "FAIL ") << r.file;
      if (!r.passed) out_ << ": " << r.failure;
      if (!r.kept.empty()) out_ << " (kept in " << r.kept << ")";
      out_ << '\n';
      // The case's other differences, one a line below it.
      for (size_t d = 1; d < r.differences.size(); ++d) out_ << "  " << r.differences[d] << '\n';
      if (r.moreDifferences > 0) out_ << "  and " << r.moreDifferences << " more differences\n";
    }
    out_.flush();
  }

 private:
  // Must keep its size while workers run: done_ is sized from it once, and both are used with the
  // same indexes.
  std::vector<SceneTestReport>& reports_;
  std::vector<bool> done_;
  std::ostream& out_;
  std::mutex mutex_;
  // The first case not yet printed; everything before it is out and is not looked at again.
  size_t next_ = 0;
};

// The coverage of every run that gave one, added up; its summary goes to `err` as a run's
// does.
Result<void> writeSuiteCoverage(const std::string& file,
                                const std::vector<SceneTestReport>& reports, std::ostream& err) {
  FsmCoverage total;
  for (const SceneTestReport& r : reports)
    if (!r.coverage.is_null())
      if (auto merged = total.merge(r.coverage); !merged)
        return fail("--coverage: " + r.file + ": " + merged.error());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << writeJson(total.report()) << '\n';
  out.close();
  // Tested after close(), because buffered text may reach the disk only then and a full disk would
  // otherwise go unnoticed.
  if (!out) return fail("--coverage: cannot write " + file);
  err << total.summary() << '\n';
  return {};
}

// The suite's results, case by case, for the report page and other tools. The file is
// made without following a link, and not at all in a results folder that is one: a link
// planted there must not turn the write onto a file elsewhere.
Result<void> writeResultsSummary(const std::string& folder,
                                 const std::vector<SceneTestReport>& reports) {
  nlohmann::ordered_json cases = nlohmann::ordered_json::array();
  size_t failed = 0;
  for (const SceneTestReport& r : reports) {
    // Adds 1 for a failed case and 0 for a passed one; cases that could not run count as failed
    // too.
    failed += !r.passed;
    nlohmann::ordered_json c;
    c["file"] = r.file;
    c["scene"] = r.scene;
    c["passed"] = r.passed;
    c["error"] = r.error;
    nlohmann::ordered_json differences = nlohmann::ordered_json::array();
    if (!r.passed) {
      for (const std::string& d : r.differences) differences.push_back(d);
      // A case that failed without a comparison, such as a broken case file, has only its failure
      // text; it goes in here so that a failed case has at least one entry.
      if (differences.empty()) differences.push_back(r.failure);
    }
    c["differences"] = std::move(differences);
    c["moreDifferences"] = r.moreDifferences;
    c["kept"] = r.kept;
    cases.push_back(std::move(c));
  }
  nlohmann::ordered_json summary;
  summary["passed"] = reports.size() - failed;
  summary["failed"] = failed;
  summary["cases"] = std::move(cases);
  namespace fs = std::filesystem;
  std::error_code ec;
  if (fs::is_symlink(fs::symlink_status(folder, ec)))
    return fail("the results folder " + folder + " is a symbolic link; nothing is written there");
  // The error code is not looked at: if the folder could not be made, opening the file below fails
  // and gives the reason.
  fs::create_directories(folder, ec);
  const std::string file = (fs::path(folder) / kResultsSummary).string();
  const std::string text = writeJson(summary) + "\n";
  int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return fail("cannot write " + file + ": " + std::strerror(errno));
  size_t written = 0;
  while (written < text.size()) {
    ssize_t n = write(fd, text.data() + written, text.size() - written);
    // write() may take only part of the text, so the loop goes on from where it stopped. An error
    // or no progress ends it, and the length check after closing turns that into a failure.
    if (n <= 0) break;
    written += static_cast<size_t>(n);
  }
  close(fd);
  if (written != text.size()) return fail("cannot write " + file);
  return {};
}

// The report page of the cases' scenes, coloured by the suite's coverage.
Result<void> writeSuiteReport(const std::string& file, const std::string& resultsFolder,
                              const std::vector<SceneTestReport>& reports) {
  ReportSources sources;
  for (const SceneTestReport& r : reports) {
    // Several cases often share a scene; it is listed once, at its first appearance. A case whose
    // file could not be read has no scene and is passed over.
    if (!r.scene.empty() &&
        std::find(sources.scenes.begin(), sources.scenes.end(), r.scene) == sources.scenes.end())
      sources.scenes.push_back(r.scene);
    if (!r.coverage.is_null()) sources.coverage.push_back(r.coverage);
  }
  sources.results = resultsFolder;
  return writeReport(file, sources, contentTypes());
}

}  // namespace

// Options with a checked format, such as the jobs, shard and timeout, are taken here as they come;
// runTestCommand parses them and words the errors.
CLI::App* addTestCommand(CLI::App& app, TestCommandArgs& args) {
  CLI::App* test =
      app.add_subcommand("test", "Runs scene test cases (*.test.json) and checks their results.");
  test->add_option("folders", args.places, "Folders of case files (*.test.json), or case files")
      ->required()
      ->type_name("DIR");
  test->add_option("-j,--jobs", args.jobs, "Cases run at once (default: one per core)")
      ->type_name("N");
  test->add_option("--shard", args.shard, "Run only shard I of N of the sorted cases")
      ->type_name("I/N");
  test->add_option("--junit", args.junit, "Write the results as JUnit XML here")
      ->type_name("FILE.xml");
  test->add_option("--results", args.results,
                   "Where failing cases keep their log, dump and errors "
                   "(default: adventure-test-results)")
      ->type_name("DIR");
  test->add_option("--timeout", args.timeout, "Seconds a run may take (default 120)")
      ->type_name("S");
  test->add_option("--coverage", args.coverage,
                   "Write the state machines' coverage over all the runs here (JSON)")
      ->type_name("FILE.json");
  test->add_option("--report", args.report,
                   "Write the report page here: the cases' state machines and results (HTML)")
      ->type_name("FILE.html");
  return test;
}

int runTestCommand(const TestCommandArgs& args, std::ostream& out, std::ostream& err) {
  auto refuse = [&](const std::string& message) {
    err << "adventure: test: " << message << '\n';
    return 2;
  };
  // hardware_concurrency() may return 0 when the number is unknown, hence at least 1.
  int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  if (!args.jobs.empty()) {
    if (!parseWhole(args.jobs, jobs) || jobs < 1 || jobs > kMaxJobs)
      return refuse("-j: expected a whole number from 1 to " + std::to_string(kMaxJobs) + ", got " +
                    args.jobs);
  }
  Shard shard;
  if (!args.shard.empty()) {
    auto s = parseShard(args.shard);
    if (!s) return refuse(s.error());
    shard = *s;
  }
  SceneTestSettings settings;
  settings.resultsFolder = args.results;
  settings.program = args.program.empty() ? ownProgram() : args.program;
  if (settings.program.empty()) return refuse("cannot tell which program is running");
  if (!args.timeout.empty()) {
    double s = 0;
    // The finite test also turns away infinity and NaN; NaN would slip past `s <= 0`, since every
    // comparison with it is false.
    if (!parseWhole(args.timeout, s) || !std::isfinite(s) || s <= 0)
      return refuse("--timeout: expected a number of seconds above 0, got " + args.timeout);
    settings.timeoutSeconds = s;
  }
  // The report colours the state machines by the suite's coverage.
  settings.coverage = !args.coverage.empty() || !args.report.empty();
  // The report files are written after the runs; their folders are checked before them.
  for (auto [option, file] : {std::pair{"--junit", &args.junit}, {"--coverage", &args.coverage},
                              {"--report", &args.report}}) {
    std::error_code ec;
    auto folder = std::filesystem::path(*file).parent_path();
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec))
      return refuse(std::string(option) + ": the folder of " + *file + " does not exist");
  }
  std::vector<std::string> skipped;
  auto found = findSceneTestFiles(args.places, &skipped);
  if (!found) return refuse(found.error());
  for (const std::string& line : skipped) err << "adventure: test: " << line << '\n';
  // Checked before sharding: finding no cases at all is an error, but a shard left with none runs
  // normally and ends with 0 passed, 0 failed.
  if (found->empty()) return refuse("no case files (*.test.json) found");
  // Every shard keeps its results under the same root: the one of all the cases.
  settings.casesRoot = casesRootOf(*found);
  std::vector<std::string> cases = casesOfShard(*found, shard);

  const auto started = std::chrono::steady_clock::now();
  // Sized in full before the workers start, so each one writes its own element and the vector
  // never reallocates under them.
  std::vector<SceneTestReport> reports(cases.size());
  OrderedPrinter printer(reports, out);
  std::atomic<size_t> next{0};
  auto work = [&] {
    // The atomic increment hands each index to exactly one worker. Quick workers simply take more
    // cases, so a slow case does not hold up the rest.
    for (size_t i; (i = next++) < cases.size();) {
      try {
        // An exception leaving a thread would end the whole program, so it becomes a failed case
        // instead. finished() is called either way; without it the printer would wait at this case
        // and print none of the later ones.
        reports[i] = runSceneTest(cases[i], settings);
      } catch (const std::exception& e) {
        reports[i].file = cases[i];
        reports[i].error = true;
        reports[i].failure = std::string("internal error: ") + e.what();
      }
      printer.finished(i);
    }
  };
  std::vector<std::thread> workers;
  // No more threads than cases: 8 jobs with 3 cases start 3 threads, and an empty shard starts
  // none.
  for (int w = 0; w < std::min<int>(jobs, static_cast<int>(cases.size())); ++w)
    workers.emplace_back(work);
  // From here on the reports are read without a lock, which is allowed only because every worker
  // has ended.
  for (auto& w : workers) w.join();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

  size_t failed = std::count_if(reports.begin(), reports.end(),
                                [](const SceneTestReport& r) { return !r.passed; });
  out << reports.size() - failed << " passed, " << failed << " failed\n";
  // A failure here returns at once, so the coverage, the summary and the report page are then not
  // written.
  if (!args.junit.empty())
    if (auto r = writeJunit(args.junit, reports, seconds); !r) {
      err << "adventure: test: " << r.error() << '\n';
      return 2;
    }
  if (!args.coverage.empty()) {
    if (auto r = writeSuiteCoverage(args.coverage, reports, err); !r) {
      err << "adventure: test: " << r.error() << '\n';
      return 2;
    }
  }
  // The cases' own lines already say what went wrong with the results folder.
  if (auto r = writeResultsSummary(args.results, reports); !r)
    err << "adventure: test: " << r.error() << '\n';
  if (!args.report.empty())
    if (auto r = writeSuiteReport(args.report, args.results, reports); !r) {
      err << "adventure: test: --report: " << r.error() << '\n';
      return 2;
    }
  return failed == 0 ? 0 : 1;
}

}  // namespace adv
