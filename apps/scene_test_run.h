#pragma once
// Runs one scene test case: `adventure run` in a child process, then its log and dump
// against the case's expectations.
#include <string>
#include <vector>

namespace adv {

struct SceneTestSettings {
  std::string program;         // the `adventure` binary the runs are made with
  std::string resultsFolder;   // where a failing case keeps its files
  double timeoutSeconds = 120;  // a run that takes longer is killed and fails
};

struct SceneTestReport {
  std::string file;
  bool passed = false;
  std::string failure;               // the first difference, or why the case could not run
  std::vector<std::string> details;  // more lines for a person (where the files are kept)
  double seconds = 0;
};

// Files a failing case keeps in its results folder.
inline constexpr const char* kKeptLog = "log.txt";
inline constexpr const char* kKeptDump = "dump.json";
inline constexpr const char* kKeptErrors = "stderr.txt";

SceneTestReport runSceneTest(const std::string& caseFile, const SceneTestSettings& settings);

}  // namespace adv
