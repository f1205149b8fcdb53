/*
 * Builds the report page from files that other commands wrote and saves it as one HTML file. The
 * parsed options become a ReportSources, buildReportPage fills a ReportPage from it, and
 * writeReport renders that page to disk. Failures travel up as Result values and end as one
 * message and exit status 2. All input is read before the output file is opened, so unreadable
 * input leaves an earlier report as it was.
 */
#include "apps/report_command.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "apps/scene_test_run.h"
#include "apps/state_machine_drawings.h"
#include "platform/scene_files/json_text.h"

namespace adv {
namespace fs = std::filesystem;
namespace {

// A string member of a JSON object, "" when it is not there or not a string.
std::string textOf(const nlohmann::json& j, const char* key) {
  // The type test must come before get, which throws on a number or null.
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The suite summary `adventure test` writes into its results folder.
Result<std::vector<ReportTestCase>> readResults(const std::string& folder) {
  const std::string file = (fs::path(folder) / kResultsSummary).string();
  auto summary = readJsonFile(file);
  if (!summary) return fail(summary.error());
  // On a value that is not an object, find gives end() instead of throwing, so the lookup may
  // precede the is_object test.
  auto cases = summary->find("cases");
  if (!summary->is_object() || cases == summary->end() || !cases->is_array())
    return fail(file + ": expected {\"cases\": [...]}, as adventure test writes it");
  std::vector<ReportTestCase> out;
  for (const nlohmann::json& c : *cases) {
    // One malformed case refuses the whole summary, whereas readExploration just skips a malformed
    // finding.
    if (!c.is_object()) return fail(file + ": each case must be an object");
    ReportTestCase t;
    t.file = textOf(c, "file");
    auto passed = c.find("passed");
    // Only a literal true counts as passed: a missing member, 1 or "true" makes the case a failed
    // one.
    t.passed = passed != c.end() && passed->is_boolean() && passed->get<bool>();
    if (auto d = c.find("differences"); d != c.end() && d->is_array())
      for (const nlohmann::json& line : *d)
        if (line.is_string()) t.differences.push_back(line.get<std::string>());
    out.push_back(std::move(t));
  }
  return out;
}

// The findings of an exploration folder (docs/explore.md): its report.json lists them, each
// with its picture named relative to the folder, and what the bot never reached.
Result<void> readExploration(const std::string& folder, ReportPage& page) {
  const std::string file = (fs::path(folder) / "report.json").string();
  auto report = readJsonFile(file);
  if (!report) return fail(report.error());
  if (!report->is_object()) return fail(file + ": expected an object, as adventure explore writes it");
  // Both lists are optional: a report without them still succeeds and adds nothing. The checks
  // that can fail are behind us here, so a failed read leaves the page untouched.
  std::vector<ReportFinding> findings;
  if (auto list = report->find("findings"); list != report->end() && list->is_array())
    for (const nlohmann::json& f : *list) {
      if (!f.is_object()) continue;
      ReportFinding r;
      r.kind = textOf(f, "kind");
      r.message = textOf(f, "what");
      r.replay = textOf(f, "replay");
      const std::string picture = textOf(f, "screenshot");
      if (!picture.empty())
        r.picture = reportPicture((fs::path(folder) / picture).string(), r.kind);
      else
        r.picture.problem = "no frame of the finding could be drawn";
      findings.push_back(std::move(r));
    }
  // Each state becomes one line: machine "Door" with state "Open" gives "Door: Open".
  if (auto u = report->find("unreached"); u != report->end() && u->is_object())
    if (auto states = u->find("states"); states != u->end() && states->is_array())
      for (const nlohmann::json& s : *states)
        if (s.is_object()) page.unreached.push_back(textOf(s, "machine") + ": " + textOf(s, "state"));
  page.findings = std::move(findings);
  return {};
}

Result<std::vector<ReportPicture>> readScreenshots(const std::string& folder) {
  std::error_code ec;
  // With an error code is_directory returns false instead of throwing, so a folder that cannot be
  // examined is reported like a missing one.
  if (!fs::is_directory(folder, ec)) return fail("--screenshots: no folder " + folder);
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    // The extension keeps its dot and is lowered before comparing, so "Shot.PNG" is taken too.
    std::string ext = entry.path().extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), ::tolower);
    if (entry.is_regular_file(ec) && (ext == ".png" || ext == ".jpg" || ext == ".jpeg"))
      files.push_back(entry.path());
  }
  // Directory order is unspecified; sorting keeps the strip the same between runs. The order is by
  // character, so "shot10.png" comes before "shot2.png".
  std::sort(files.begin(), files.end());
  std::vector<ReportPicture> out;
  for (const fs::path& f : files) out.push_back(reportPicture(f.string(), f.filename().string()));
  return out;
}

}  // namespace

// The options are bound to the fields of args by reference and filled during parsing, so args must
// outlive the app's parse.
CLI::App* addReportCommand(CLI::App& app, ReportCommandArgs& args) {
  CLI::App* report = app.add_subcommand(
      "report", "Writes one HTML page: state machines coloured by coverage, test results, the "
                "explorer's findings and screenshots.");
  report->add_option("scene", args.scenes, "Scene files (JSON) whose state machines to draw")
      ->required()
      ->type_name("SCENE.json");
  // One value per flag keeps the option from swallowing the scenes after it: in "--coverage a.json
  // room.json", room.json is still a scene.
  report->add_option("--coverage", args.coverage, "A coverage report of run or test; repeatable")
      ->type_name("C.json")
      ->expected(1)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  report->add_option("--explore", args.explore, "The --out folder of adventure explore")
      ->type_name("DIR");
  report->add_option("--results", args.results, "The --results folder of adventure test")
      ->type_name("DIR");
  report->add_option("--screenshots", args.screenshots, "A folder of PNG files to show in a strip")
      ->type_name("DIR");
  report->add_option("--out", args.out, "The HTML file to write")->required()->type_name("FILE.html");
  return report;
}

Result<ReportPage> buildReportPage(const ReportSources& sources, const TypeRegistry& types) {
  ReportPage page;
  page.scenes = sources.scenes;
  // An exploration colours the graphs by what the bot reached, with the other reports.
  std::vector<std::string> coverageFiles = sources.coverageFiles;
  if (!sources.explore.empty()) {
    const std::string reached = (fs::path(sources.explore) / "coverage.json").string();
    std::error_code ec;
    // An exploration without coverage.json is accepted and merely adds no colouring, while a
    // missing report.json fails the page further down.
    if (fs::exists(reached, ec)) coverageFiles.push_back(reached);
  }
  auto drawings = stateMachineDrawings({sources.scenes, coverageFiles, sources.coverage}, types);
  if (!drawings) return fail(drawings.error());
  page.machines = std::move(*drawings);
  if (!sources.results.empty()) {
    auto tests = readResults(sources.results);
    if (!tests) return fail("--results: " + tests.error());
    page.tests = std::move(*tests);
  }
  if (!sources.explore.empty())
    if (auto r = readExploration(sources.explore, page); !r) return fail("--explore: " + r.error());
  if (!sources.screenshots.empty()) {
    auto shots = readScreenshots(sources.screenshots);
    // No option prefix is added here, since readScreenshots already puts "--screenshots:" in its
    // message.
    if (!shots) return fail(shots.error());
    page.screenshots = std::move(*shots);
  }
  return page;
}

Result<void> writeReport(const std::string& file, const ReportSources& sources,
                         const TypeRegistry& types) {
  auto page = buildReportPage(sources, types);
  if (!page) return fail(page.error());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << reportHtml(*page);
  // Closing flushes what is still buffered, so the one test below covers a failed open, a failed
  // write and a disk that fills up at the end.
  out.close();
  if (!out) return fail("cannot write " + file);
  return {};
}

int runReportCommand(const ReportCommandArgs& args, const TypeRegistry& types, std::ostream& out,
                     std::ostream& err) {
  // The values follow the field order of ReportSources, with {} for the reports in memory. The
  // last three are all strings, so a swapped pair would still compile.
  ReportSources sources{args.scenes, args.coverage, {}, args.explore, args.results,
                        args.screenshots};
  if (auto r = writeReport(args.out, sources, types); !r) {
    err << "adventure: report: " << r.error() << '\n';
    return 2;
  }
  err << "adventure report: wrote " << args.out << '\n';
  return 0;
}

}  // namespace adv
