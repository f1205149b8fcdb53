#pragma once
// `adventure report [--coverage C.json]... [--explore DIR] [--results DIR] [--screenshots DIR]
// SCENE... --out report.html`: the report page (apps/html_report.h, docs/report.md) of the
// scenes' state machines coloured by the coverage reports, with the scene tests' results of
// a results folder, the findings of an exploration folder and a strip of screenshots.
#include <ostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "apps/html_report.h"
#include "platform/core/result.h"

namespace adv {

class TypeRegistry;

struct ReportCommandArgs {
  std::vector<std::string> scenes;
  std::vector<std::string> coverage;
  std::string explore, results, screenshots;
  std::string out;
};

CLI::App* addReportCommand(CLI::App& app, ReportCommandArgs& args);
int runReportCommand(const ReportCommandArgs& args, const TypeRegistry& types, std::ostream& out,
                     std::ostream& err);

// The parts of a page, each read from what the commands write; errors name the file.
struct ReportSources {
  std::vector<std::string> scenes;
  std::vector<std::string> coverageFiles;
  std::vector<nlohmann::json> coverage;  // reports already in memory
  std::string explore;                   // an exploration's --out folder, "" for none
  std::string results;                   // a results folder of `adventure test`, "" for none
  std::string screenshots;               // a folder of PNG files, "" for none
};
Result<ReportPage> buildReportPage(const ReportSources& sources, const TypeRegistry& types);
// Writes the page of `sources` to `file`.
Result<void> writeReport(const std::string& file, const ReportSources& sources,
                         const TypeRegistry& types);

}  // namespace adv
