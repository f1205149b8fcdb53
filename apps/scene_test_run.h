#pragma once
// Runs one scene test case: `adventure run` in a child process, then its log and dump
// against the case's expectations.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace adv {

struct SceneTestSettings {
  std::string program;          // the `adventure` binary the runs are made with
  std::string resultsFolder;    // where a failing case keeps its files
  std::string casesRoot;        // the folder holding every case ("": the case's own folder)
  double timeoutSeconds = 120;  // a run that takes longer is killed and fails
  bool coverage = false;        // runs count their state machines' coverage
};

// A case reports this many differences at most; the others are only counted.
inline constexpr size_t kMaxDifferences = 20;

struct SceneTestReport {
  std::string file;
  std::string scene;  // the case's scene file, "" when the case file could not be read
  std::string className;  // its folder from the cases' root's parent, with dots ("tests.rooms")
  bool passed = false;
  bool error = false;   // it could not run: a broken case file, or a run that cannot start
  std::string failure;  // the first difference, or why the case failed or could not run
  std::vector<std::string> differences;  // every difference, up to kMaxDifferences
  size_t moreDifferences = 0;            // differences past the limit
  std::string kept;     // the folder holding the run's files, "" for none
  double seconds = 0;
  nlohmann::json coverage;  // the run's coverage report, when asked for and the run gave one
};

// Files a failing case keeps in its results folder.
inline constexpr const char* kKeptLog = "log.txt";
inline constexpr const char* kKeptDump = "dump.json";
inline constexpr const char* kKeptErrors = "stderr.txt";
inline constexpr const char* kKeptCoverage = "coverage.json";
// The summary of the latest suite run, at the top of the results folder.
inline constexpr const char* kResultsSummary = "results.json";

SceneTestReport runSceneTest(const std::string& caseFile, const SceneTestSettings& settings);

}  // namespace adv
