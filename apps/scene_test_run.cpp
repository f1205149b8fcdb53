#include "apps/scene_test_run.h"

#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "apps/child_process.h"
#include "apps/dump_expectations.h"
#include "apps/scene_test_case.h"
#include "apps/scene_test_files.h"
#include "platform/content/json_text.h"

namespace adv {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> linesOf(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(std::move(line));
  return lines;
}

// The `adventure run` command line of a case.
std::vector<std::string> runArguments(const SceneTestCase& c, const SceneTestSettings& settings,
                                      const fs::path& folder) {
  const std::string& program = settings.program;
  std::vector<std::string> argv{program, "run", c.scene};
  auto add = [&](const char* option, const std::string& value) {
    if (value.empty()) return;
    argv.push_back(option);
    argv.push_back(value);
  };
  add("--input", c.input);
  add("--publisher", c.publisher);
  add("--data", c.data);
  add("--device-locale", c.deviceLocale);
  if (c.frames) add("--frames", std::to_string(*c.frames));
  if (c.seed) add("--seed", std::to_string(*c.seed));
  if (c.frameTime) add("--frame-time", fmt::format("{}", *c.frameTime));
  add("--log", (folder / kKeptLog).string());
  add("--dump", (folder / kKeptDump).string());
  if (settings.coverage) add("--coverage", (folder / kKeptCoverage).string());
  if (c.strict) argv.push_back("--strict");
  return argv;
}

// The first difference between what the run gave and what the case expects, or "".
std::string firstDifference(const SceneTestCase& c, const fs::path& folder) {
  if (!c.log.empty() || c.exactLog)
    if (auto d = firstLogDifference(c.log, c.exactLog, linesOf((folder / kKeptLog).string())))
      return d->text();
  if (c.values.empty() && c.dump.empty()) return "";
  auto dump = readJsonFile((folder / kKeptDump).string());
  if (!dump) return "the run's dump: " + dump.error();
  if (auto d = firstValueDifference(c.values, *dump)) return d->text();
  if (c.dump.empty()) return "";
  auto expected = readJsonFile(c.dump);
  if (!expected) return "the expected dump: " + expected.error();
  if (auto d = firstDumpDifference(*expected, *dump, {c.ignore, c.ignoreFields})) return d->text();
  return "";
}

// Removes the files a run of the case keeps, then the folders left empty up to the results
// folder. Nothing else is touched, so a results folder that holds other files loses none.
void clearKept(const fs::path& folder, const fs::path& root) {
  std::error_code ec;
  for (const char* name : {kKeptLog, kKeptDump, kKeptErrors, kKeptCoverage})
    fs::remove(folder / name, ec);
  for (fs::path f = folder; !f.empty() && f != root && f.has_relative_path(); f = f.parent_path())
    if (!fs::remove(f, ec)) break;  // not empty (or not there): its parents are not either
}

}  // namespace

SceneTestReport runSceneTest(const std::string& caseFile, const SceneTestSettings& settings) {
  SceneTestReport report;
  report.file = caseFile;
  auto c = readSceneTestCase(caseFile);
  if (!c) {
    report.failure = "bad case file: " + c.error();
    return report;
  }
  // A case's folder holds only its latest run.
  const fs::path root = fs::path(settings.resultsFolder).lexically_normal();
  const fs::path folder = resultsFolderOf(settings.resultsFolder, caseFile);
  clearKept(folder, root);
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    report.failure = "cannot make the results folder " + folder.string() + ": " + ec.message();
    return report;
  }
  const std::string errors = (folder / kKeptErrors).string();
  auto ran =
      runChild(runArguments(*c, settings, folder), "/dev/null", errors, settings.timeoutSeconds);
  if (!ran) {
    report.failure = ran.error();
    return report;
  }
  report.seconds = ran->seconds;
  if (ran->timedOut) {
    report.failure =
        fmt::format("the run took longer than {} s and was stopped", settings.timeoutSeconds);
  } else if (ran->status != 0) {
    std::vector<std::string> said = linesOf(errors);
    report.failure = fmt::format("the run failed with exit status {}{}", ran->status,
                                 said.empty() ? "" : ": " + said.back());
  } else {
    report.failure = firstDifference(*c, folder);
  }
  if (settings.coverage && !ran->timedOut && ran->status == 0) {
    auto counted = readJsonFile((folder / kKeptCoverage).string());
    if (counted) report.coverage = std::move(*counted);
  }
  report.passed = report.failure.empty();
  if (report.passed)
    clearKept(folder, root);
  else
    report.kept = folder.string();
  return report;
}

}  // namespace adv
