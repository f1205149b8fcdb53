#pragma once
// The report page: one self-contained HTML file (inline styles, SVG and pictures; no script
// and nothing fetched from elsewhere) that shows the state machines as graphs coloured by
// coverage, the summary figures, the scene tests' results, the explorer's findings with
// their pictures and replay commands, and a strip of screenshots. It reads at a phone's
// width as at a desktop's.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/result.h"
#include "platform/graphs/state_machine_graph.h"

namespace adv {

struct ReportPicture {
  std::string caption;
  std::string pngBase64;  // a PNG file, base64; "" when the picture could not be read
  std::string problem;    // why there is no picture
};

struct ReportTestCase {
  std::string file;
  bool passed = false;
  std::vector<std::string> differences;  // a failed case's, or why it could not run
};

struct ReportFinding {
  std::string kind;     // "crash", "hang", "error", "dead-end", ...
  std::string message;  // what shows
  std::string replay;   // the command that replays it
  ReportPicture picture;
};

struct ReportPage {
  std::string title = "Adventure report";
  std::vector<std::string> scenes;
  std::vector<StateMachineDrawing> machines;
  std::optional<std::vector<ReportTestCase>> tests;     // none when no results were given
  std::optional<std::vector<ReportFinding>> findings;   // none when no exploration was given
  std::vector<std::string> unreached;                   // the explorer's unreached states
  std::vector<ReportPicture> screenshots;
};

// The page's HTML. A graph Graphviz cannot draw shows its error in its place.
std::string reportHtml(const ReportPage& page);

// The bytes of `data` in base64.
std::string base64(std::string_view data);

// A picture for the page from a PNG or JPEG file, scaled down to at most `maxWidth` pixels
// wide (so that the page stays light); a file that cannot be read gives its problem.
ReportPicture reportPicture(const std::string& file, std::string caption, int maxWidth = 480);

}  // namespace adv
