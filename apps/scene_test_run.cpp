#include "apps/scene_test_run.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "apps/child_process.h"
#include "apps/dump_expectations.h"
#include "apps/scene_test_case.h"
#include "apps/scene_test_files.h"
#include "platform/scene_files/json_text.h"

namespace adv {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives no lines, the same as an empty one. A last line without a
// newline still counts.
std::vector<std::string> linesOf(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(std::move(line));
  return lines;
}

// The `adventure run` command line of a case. A value of the case can never be read as an
// option: each is joined to its option ("--input=FILE"), and the scene comes last, after
// "--".
std::vector<std::string> runArguments(const SceneTestCase& c, const SceneTestSettings& settings,
                                      const fs::path& folder) {
  const std::string& program = settings.program;
  std::vector<std::string> argv{program, "run"};
  auto add = [&](const char* option, const std::string& value) {
    if (!value.empty()) argv.push_back(std::string(option) + "=" + value);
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
  argv.push_back("--");
  argv.push_back(c.scene);
  return argv;
}

// Why the files a case names cannot be run, or "": the scene, steps and answers must be
// files, the data a folder.
std::string missingFile(const SceneTestCase& c) {
  std::error_code ec;
  for (auto [key, path] :
       {std::pair{"scene", &c.scene}, {"input", &c.input}, {"publisher", &c.publisher}})
    if (!path->empty() && !fs::is_regular_file(*path, ec))
      return c.file + ": \"" + key + "\": no such file " + *path;
  if (!c.data.empty() && !fs::is_directory(c.data, ec))
    return c.file + ": \"data\": no such folder " + c.data;
  return "";
}

// The first symbolic link on the way from the results folder `root` (itself included) down
// to a case's `folder`, or "". Through a link, clearing a case's files would remove files
// outside the results folder, and a run would write its files there.
std::string linkOnTheWay(const fs::path& root, const fs::path& folder) {
  std::error_code ec;
  fs::path at = root;
  auto isLink = [&](const fs::path& p) { return fs::is_symlink(fs::symlink_status(p, ec)); };
  if (isLink(at)) return at.string();
  for (const fs::path& part : folder.lexically_relative(root)) {
    if (part == ".") continue;
    at /= part;
    if (isLink(at)) return at.string();
  }
  for (const char* name : {kKeptLog, kKeptDump, kKeptErrors, kKeptCoverage})
    if (isLink(folder / name)) return (folder / name).string();
  return "";
}

// Creates the files a run writes as new, empty files, never through a symbolic link; the
// run then writes into them. Why one could not be made (its name taken since it was
// cleared), or "".
std::string createKept(const fs::path& folder, bool coverage) {
  for (const char* name : {kKeptLog, kKeptDump, kKeptErrors, kKeptCoverage}) {
    if (name == std::string_view(kKeptCoverage) && !coverage) continue;
    const fs::path file = folder / name;
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return "cannot make " + file.string() + ": " + std::strerror(errno);
    ::close(fd);
  }
  return "";
}

// Every difference between what the run gave and what the case expects, up to
// kMaxDifferences (`more` counts the others); a dump that cannot be read is the last.
std::vector<std::string> differencesOf(const SceneTestCase& c, const fs::path& folder,
                                       size_t& more) {
  Differences found(kMaxDifferences);
  std::string unread;
  auto compare = [&] {
    if (!c.log.empty() || c.exactLog)
      logDifferences(c.log, c.exactLog, linesOf((folder / kKeptLog).string()), found);
    if (c.values.empty() && c.dump.empty()) return;
    auto dump = readJsonFile((folder / kKeptDump).string());
    if (!dump) return void(unread = "the run's dump: " + dump.error());
    valueDifferences(c.values, *dump, found);
    if (c.dump.empty()) return;
    auto expected = readJsonFile(c.dump);
    if (!expected) return void(unread = "the expected dump: " + expected.error());
    dumpDifferences(*expected, *dump, {c.ignore, c.ignoreFields}, found);
  };
  compare();
  std::vector<std::string> texts;
  for (const Difference& d : found.list()) texts.push_back(d.text());
  more = found.more();
  if (!unread.empty()) texts.push_back(unread);
  return texts;
}

// Removes the files a run of the case keeps, then the folders left empty up to the results
// folder. Nothing else is touched, so a results folder that holds other files loses none.
void clearKept(const fs::path& folder, const fs::path& root) {
  // Errors go to ec and are ignored here, since a file that was never written is the usual case.
  std::error_code ec;
  for (const char* name : {kKeptLog, kKeptDump, kKeptErrors, kKeptCoverage})
    fs::remove(folder / name, ec);
  // From "out/ui/menu" with root "out" this removes "out/ui/menu", then "out/ui", and stops at
  // "out". Both paths were normalized by the caller, which the comparison with root relies on.
  for (fs::path f = folder; !f.empty() && f != root && f.has_relative_path(); f = f.parent_path())
    if (!fs::remove(f, ec)) break;  // not empty (or not there): its parents are not either
}

}  // namespace

SceneTestReport runSceneTest(const std::string& caseFile, const SceneTestSettings& settings) {
  SceneTestReport report;
  report.file = caseFile;
  const fs::path casesRoot = settings.casesRoot.empty()
                                 ? fs::absolute(caseFile).lexically_normal().parent_path()
                                 : fs::path(settings.casesRoot);
  report.className = classNameOf(casesRoot, caseFile);
  // What keeps the case from running at all is an error, not a failure.
  report.error = true;
  auto c = readSceneTestCase(caseFile);
  if (!c) {
    report.failure = "bad case file: " + c.error();
    return report;
  }
  report.scene = c->scene;
  if (std::string missing = missingFile(*c); !missing.empty()) {
    report.failure = "bad case file: " + missing;
    return report;
  }
  // A case's folder holds only its latest run.
  const fs::path root = fs::path(settings.resultsFolder).lexically_normal();
  const fs::path folder = resultsFolderOf(settings.resultsFolder, casesRoot, caseFile);
  auto refuseLink = [&] {
    std::string link = linkOnTheWay(root, folder);
    if (!link.empty())
      report.failure = "the results folder " + folder.string() +
                       " passes through the symbolic link " + link +
                       "; nothing is removed or written there";
    return !link.empty();
  };
  if (refuseLink()) return report;
  clearKept(folder, root);
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    report.failure = "cannot make the results folder " + folder.string() + ": " + ec.message();
    return report;
  }
  if (refuseLink()) return report;
  if (std::string made = createKept(folder, settings.coverage); !made.empty()) {
    report.failure = made;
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
  // Status 2: the run refused its scene, steps or options and never started.
  report.error = !ran->timedOut && ran->status == 2;
  if (ran->timedOut) {
    report.failure =
        fmt::format("the run took longer than {} s and was stopped", settings.timeoutSeconds);
  } else if (ran->status != 0) {
    std::vector<std::string> said = linesOf(errors);
    report.failure = fmt::format("the run failed with exit status {}{}", ran->status,
                                 said.empty() ? "" : ": " + said.back());
  } else {
    report.differences = differencesOf(*c, folder, report.moreDifferences);
    if (!report.differences.empty()) report.failure = report.differences.front();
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
