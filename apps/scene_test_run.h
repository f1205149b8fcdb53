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
  double timeoutSeconds = 120;  // a run that takes longer is killed and fails
  bool coverage = false;        // runs count their state machines' coverage
};

struct SceneTestReport {
  std::string file;
  std::string scene;  // the case's scene file, "" when the case file could not be read
  bool passed = false;
  std::string failure;  // the first difference, or why the case could not run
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
