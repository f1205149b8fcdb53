#pragma once
// One scene test case, read from its JSON file (docs/scene-tests.md): the run to make (a
// scene, a steps file and the run's options) and what it must give (log lines, values in
// the final dump, a whole expected dump).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/result.h"

namespace adv {

struct SceneTestCase {
  std::string file;  // the case file, as found
  // The run. Files are named from the case file's folder and kept as paths from here.
  std::string scene, input, publisher, data;
  std::optional<int64_t> frames;
  std::optional<uint64_t> seed;
  std::optional<double> frameTime;
  std::string deviceLocale;
  bool strict = false;  // the run fails when the engine logs a warning or an error

  // Expectations.
  std::vector<std::string> log;                      // lines the log must hold, in this order
  bool exactLog = false;                             // and nothing else
  nlohmann::json values = nlohmann::json::object();  // target -> expected part of the dump
  std::string dump;                                  // the whole expected dump, "" for none
  std::vector<std::string> ignore;                   // dump parts left out of the comparison
  std::map<std::string, std::vector<std::string>> ignoreFields;  // target ("*": any) -> fields
};

// Reads a case file; the error names the file and the key.
Result<SceneTestCase> readSceneTestCase(const std::string& file);

}  // namespace adv
