/*
 * Loads and checks scene files one after another, turning both load failures and check results
 * into findings. checkOne returns the findings of one file, and checkScenes prints or collects
 * them, counts them and derives the exit status. A scene that fails does not stop the ones after
 * it.
 */
#include "apps/check_command.h"

#include <memory>

#include "analysis/finding_place.h"
#include "analysis/scene_check.h"
#include "apps/scene_environment.h"
#include "platform/scene_files/json_positions.h"
#include "platform/scene_files/json_text.h"
#include "platform/scene_files/scene_loader.h"
#include "platform/scene/scene.h"
#include "platform/text/utf.h"

namespace adv {
namespace {

// The engine log has no sink here: what components log while the scene loads is not the
// check's output.
std::vector<Finding> checkOne(const std::string& file, const TypeRegistry& types) {
  // Stays alive until the function returns, so it spans the loading as well as checkScene.
  SceneEnvironment environment({file, "", 0, ""}, {}, PlayerPrefs::inMemory());
  // Makes a failure the file's single finding. File and message are filled in before
  // placeLoadError receives it.
  auto refused = [&](std::string message) {
    Finding f;
    f.severity = FindingSeverity::Error;
    f.kind = "load";
    f.file = file;
    f.message = std::move(message);
    placeLoadError(f);
    return std::vector<Finding>{std::move(f)};
  };
  auto loaded = loadSceneFile(file, types);
  if (!loaded) return refused(loaded.error());
  // A field whose getter fails is the scene's error, not the end of the other scenes' checks.
  try {
    std::vector<Finding> findings = checkScene(**loaded, types, file);
    // The file loaded, so it parses again: its positions place the findings.
    JsonPositions positions;
    // The file is read again only when there is something to place. If that read fails, the
    // findings are still returned, without this placing.
    if (!findings.empty())
      if (auto root = readJsonFile(file, &positions)) placeFindings(findings, *root, positions);
    return findings;
  } catch (const std::exception& e) {
    return refused(file + ": checking failed: " + e.what());
  }
}

}  // namespace

int checkScenes(const CheckOptions& options, const TypeRegistry& types, std::ostream& out,
                std::ostream& err) {
  size_t errors = 0, warnings = 0;
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const std::string& file : options.scenes)
    for (const Finding& f : checkOne(file, types)) {
      // Whatever is not an error counts as a warning.
      ++(f.severity == FindingSeverity::Error ? errors : warnings);
      if (options.format == "json")
        list.push_back(findingJson(f));
      else
        out << (f.severity == FindingSeverity::Error ? escapeInvalidUtf8(f.message) : findingLine(f))
            << '\n';
    }
  if (options.format == "json") {
    nlohmann::ordered_json report;
    report["scenes"] = nlohmann::ordered_json::array();
    for (const std::string& scene : options.scenes) report["scenes"].push_back(escapeInvalidUtf8(scene));
    report["errors"] = errors;
    report["warnings"] = warnings;
    report["findings"] = std::move(list);
    // The default handler throws on invalid UTF-8; `replace` writes a substitute character, so the
    // report still comes out.
    out << report.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
  } else {
    // The summary goes to `err`, leaving `out` with findings alone.
    err << "adventure check: " << options.scenes.size()
        << (options.scenes.size() == 1 ? " scene, " : " scenes, ") << errors
        << (errors == 1 ? " error, " : " errors, ") << warnings
        << (warnings == 1 ? " warning\n" : " warnings\n");
  }
  return errors ? 2 : warnings ? 1 : 0;
}

}  // namespace adv
