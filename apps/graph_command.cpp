/*
 * Draws the state machines of the given scenes into a folder, one SVG file each. runGraphCommand
 * gets all the drawings first, then renders, names and writes them one by one, and stops with
 * status 2 at the first failure, leaving the files already written in place.
 */
#include "apps/graph_command.h"

#include <filesystem>
#include <fstream>
#include <set>

#include "apps/state_machine_drawings.h"
#include "platform/text/utf.h"

namespace adv {

// Joins the parts of the object's path with single dashes and sets the machine's name off with
// two: "/hall/door" and "lock" give "hall-door--lock". Other ASCII characters, such as spaces,
// become underscores.
std::string graphFileName(const std::string& object, const std::string& name) {
  auto part = [](std::string_view text) {
    std::string valid = utf16ToUtf8(utf8ToUtf16(text));
    std::string out;
    for (char c : valid) {
      const auto u = static_cast<unsigned char>(c);
      // Bytes from 0x80 up belong to multi-byte UTF-8 characters and are kept, so accented letters
      // survive. The unsigned copy is needed because plain char may be signed.
      const bool keep = u >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '-';
      out += keep ? c : '_';
    }
    return out;
  };
  std::string out;
  std::string_view rest(object);
  if (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
  for (;;) {
    const size_t slash = rest.find('/');
    if (!out.empty()) out += '-';
    out += part(rest.substr(0, slash));
    if (slash == std::string_view::npos) break;
    rest.remove_prefix(slash + 1);
  }
  out += "--" + part(name);
  if (!out.empty() && out.front() == '.') out.front() = '_';  // never a hidden file, never ".."
  // Room for a number and ".svg" within a file name's 255 bytes, cut between characters.
  constexpr size_t kLongest = 200;
  if (out.size() > kLongest) {
    // Bytes of the form 10xxxxxx continue a character. If a three-byte character starts at byte
    // 199, the cut moves from 200 back to 199 and drops it whole.
    size_t cut = kLongest;
    while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
    out.resize(cut);
  }
  return out;
}

CLI::App* addGraphCommand(CLI::App& app, GraphCommandArgs& args) {
  CLI::App* graph = app.add_subcommand(
      "graph", "Draws each state machine of the scenes as an SVG graph, laid out by Graphviz.");
  graph->add_option("scene", args.scenes, "Scene files (JSON)")->required()->type_name("SCENE.json");
  graph->add_option("--out", args.out, "The folder the SVG files go to (made if missing)")
      ->required()
      ->type_name("DIR");
  return graph;
}

int runGraphCommand(const GraphCommandArgs& args, const TypeRegistry& types, std::ostream& out,
                    std::ostream& err) {
  auto refuse = [&](const std::string& message) {
    err << "adventure: graph: " << message << '\n';
    return 2;
  };
  auto drawings = stateMachineDrawings({args.scenes, {}, {}}, types);
  if (!drawings) return refuse(drawings.error());
  std::error_code ec;
  std::filesystem::create_directories(args.out, ec);
  // The folder's presence decides, not the error code of its creation, so a folder that already
  // exists is accepted.
  if (!std::filesystem::is_directory(args.out, ec))
    return refuse("--out: cannot make the folder " + args.out);
  std::set<std::string> used;
  for (const StateMachineDrawing& d : *drawings) {
    auto svg = stateMachineSvg(d);
    if (!svg) return refuse(d.object + "#Fsm:" + d.name + ": " + svg.error());
    // Names that clean up alike get a number.
    std::string base = graphFileName(d.object, d.name), name = base;
    // insert() reports whether the name was new, giving "a--b", "a--b-2", "a--b-3". Only names of
    // this run count; files left by an earlier one are overwritten.
    for (int n = 2; !used.insert(name).second; ++n) name = base + "-" + std::to_string(n);
    const auto file = std::filesystem::path(args.out) / (name + ".svg");
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    f << *svg;
    f.close();
    if (!f) return refuse("cannot write " + file.string());
    // Paths go to `out`, one per line, and the closing count to `err`, so the list can be piped on
    // its own.
    out << file.string() << '\n';
  }
  err << "adventure graph: " << drawings->size()
      << (drawings->size() == 1 ? " state machine drawn\n" : " state machines drawn\n");
  return 0;
}

}  // namespace adv
