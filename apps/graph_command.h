#pragma once
// `adventure graph SCENE... --out DIR`: one SVG file per state machine of the scenes, laid
// out by Graphviz (docs/report.md). Files are named after the object path and the state
// machine's name ("Room-Door--Door.svg"). Exit status 0, or 2 for a scene that does not load
// or a folder that cannot be written.
#include <ostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

namespace adv {

class TypeRegistry;

struct GraphCommandArgs {
  std::vector<std::string> scenes;
  std::string out;
};

CLI::App* addGraphCommand(CLI::App& app, GraphCommandArgs& args);
int runGraphCommand(const GraphCommandArgs& args, const TypeRegistry& types, std::ostream& out,
                    std::ostream& err);

// The file name a state machine's graph takes: path segments joined by "-", then "--" and
// its name, with every character but letters, digits, "_", "." and "-" made "_" (letters of
// any script stay).
std::string graphFileName(const std::string& object, const std::string& name);

}  // namespace adv
