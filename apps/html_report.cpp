/*
 * Builds the report page as one string and prepares the pictures it embeds. reportHtml writes the
 * head, the inline style and the summary figures to one stream, then passes that stream to the
 * section writers in page order. Pictures are made beforehand by reportPicture, which shrinks a
 * file's picture, sends it through a scratch PNG and keeps it as base64 for writePicture to place
 * in a data URI. A picture or graph that fails does not stop the page: its problem is kept as text
 * and shown where the image would be.
 */
#include "apps/html_report.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include <stdlib.h>
#include <unistd.h>

#include "apps/junit_report.h"
#include "platform/graphics/picture_file.h"

namespace adv {
namespace {

// Text and attribute values are escaped as XML's are; HTML reads them the same way.
std::string esc(std::string_view text) {
  return xmlText(text);
}

// Goes between the style tags unescaped. The class names must match the ones the writers below
// emit, and a closing parenthesis followed by a double quote would end the raw string early.
constexpr const char* kStyle = R"(
:root { --never: #b02a37; --reached: #2f7a44; --ink: #1f2933; --muted: #5f6b7a; }
* { box-sizing: border-box; }
body { margin: 0; padding: 1rem; font: 15px/1.45 "DejaVu Sans", system-ui, sans-serif;
       color: var(--ink); background: #fff; }
main { max-width: 1100px; margin: 0 auto; }
h1 { font-size: 1.5rem; margin: 0 0 .25rem; }
h2 { font-size: 1.2rem; margin: 2rem 0 .5rem; border-bottom: 1px solid #d5dbe1; }
h3 { font-size: 1rem; margin: 1.25rem 0 .25rem; word-break: break-all; }
.muted { color: var(--muted); }
.figures { display: flex; flex-wrap: wrap; gap: .5rem; margin: .75rem 0; padding: 0; }
.figures li { list-style: none; border: 1px solid #d5dbe1; border-radius: 6px; padding: .4rem .7rem; }
.figures b { font-size: 1.15rem; }
.legend span { display: inline-block; padding: 0 .45rem; margin: 0 .25rem .25rem 0;
               border-radius: 4px; border: 1px solid #999; font-size: .85rem; }
.graph { overflow-x: auto; border: 1px solid #e3e7eb; border-radius: 6px; padding: .5rem; }
.graph svg { max-width: 100%; height: auto; }
table { border-collapse: collapse; width: 100%; }
td, th { text-align: left; vertical-align: top; padding: .3rem .5rem; border-bottom: 1px solid #e3e7eb;
         word-break: break-word; }
.pass { color: var(--reached); font-weight: bold; }
.fail { color: var(--never); font-weight: bold; }
.finding { border: 1px solid #e3e7eb; border-radius: 6px; padding: .5rem .75rem; margin: .75rem 0; }
.finding img { display: block; max-width: 100%; height: auto; margin: .5rem 0; border: 1px solid #ccc; }
code { font-family: "DejaVu Sans Mono", monospace; font-size: .85rem; word-break: break-all;
       background: #f3f4f6; padding: .1rem .25rem; border-radius: 3px; }
.strip { display: flex; gap: .75rem; overflow-x: auto; padding-bottom: .5rem; }
.strip figure { margin: 0; flex: 0 0 auto; width: min(240px, 70vw); }
.strip img { width: 100%; height: auto; border: 1px solid #ccc; }
.strip figcaption { font-size: .8rem; color: var(--muted); word-break: break-all; }
.problem { color: var(--never); }
)";

// Two counts side by side with no division, so a whole of 0 gives "0/0".
std::string ratio(size_t part, size_t whole) {
  return std::to_string(part) + "/" + std::to_string(whole);
}

// An empty pngBase64 is the sign of a failed picture, and the problem text then takes the image's
// place. `tag` is written unescaped, so it has to be a plain element name.
void writePicture(std::ostringstream& out, const ReportPicture& p, const char* tag) {
  if (p.pngBase64.empty()) {
    out << "<p class=\"problem\">no picture: " << esc(p.problem) << "</p>";
    return;
  }
  // The base64 alphabet holds no character that HTML would need escaped, so the data goes in as it
  // is.
  out << "<" << tag << " src=\"data:image/png;base64," << p.pngBase64 << "\" alt=\""
      << esc(p.caption) << "\">";
}

void writeMachines(std::ostringstream& out, const ReportPage& page) {
  out << "<h2 id=\"state-machines\">State machines</h2>\n";
  // The colours and count bands are written out by hand here. Nothing ties them to the drawing
  // code, so a change to the graphs' colours has to be repeated in this text.
  out << "<p class=\"legend\">States: <span style=\"background:#f8d7da\">never entered</span>"
         "<span style=\"background:#e3f1e6\">once</span><span style=\"background:#b9dfc3\">2 to 9 "
         "times</span><span style=\"background:#7cc290\">10 times or more</span>"
         "<span style=\"background:#f3f4f6\">not measured</span> a double border marks the "
         "start state, a dashed one a state the check finds no way into. Transitions: green "
         "taken, red never taken; dashed arrows are global transitions, taken from any "
         "state.</p>\n";
  if (page.machines.empty()) out << "<p class=\"muted\">No state machine.</p>\n";
  for (const StateMachineDrawing& m : page.machines) {
    size_t reached = std::count_if(m.states.begin(), m.states.end(),
                                   [](const auto& s) { return s.entered > 0; });
    size_t taken = std::count_if(m.transitions.begin(), m.transitions.end(),
                                 [](const auto& t) { return t.taken > 0; });
    // Object "Door" with machine "Main" gives "Door#Fsm:Main", used for both the heading and the
    // data attribute.
    const std::string ref = m.object + "#Fsm:" + m.name;
    out << "<section class=\"machine\" data-machine=\"" << esc(ref) << "\">\n<h3>" << esc(ref)
        << "</h3>\n";
    // Without counts the ratios would read as nothing reached, so the line is left out for a
    // machine that was not measured.
    if (m.counted)
      out << "<p class=\"muted\">states " << ratio(reached, m.states.size()) << ", transitions "
          << ratio(taken, m.transitions.size()) << "</p>\n";
    // The SVG is markup and goes in unescaped, while the error text is escaped. A graph that fails
    // costs its own drawing, and the loop goes on to the next machine.
    auto svg = stateMachineSvg(m);
    if (svg)
      out << "<div class=\"graph\">" << *svg << "</div>\n";
    else
      out << "<p class=\"problem\">the graph could not be drawn: " << esc(svg.error()) << "</p>\n";
    out << "</section>\n";
  }
}

void writeTests(std::ostringstream& out, const std::vector<ReportTestCase>& tests) {
  size_t failed = std::count_if(tests.begin(), tests.end(), [](const auto& t) { return !t.passed; });
  out << "<h2 id=\"tests\">Scene tests</h2>\n<p>" << tests.size() - failed << " passed, " << failed
      << " failed</p>\n";
  // An empty list still shows "0 passed, 0 failed", but no table.
  if (tests.empty()) return;
  out << "<table><thead><tr><th>case</th><th>result</th><th>differences</th></tr></thead><tbody>\n";
  for (const ReportTestCase& t : tests) {
    // The class attribute is left open here; the chosen string supplies the class name, closes the
    // attribute and the tag, and adds the visible word.
    out << "<tr class=\"case\"><td><code>" << esc(t.file) << "</code></td><td class=\""
        << (t.passed ? "pass\">PASS" : "fail\">FAIL") << "</td><td>";
    for (size_t i = 0; i < t.differences.size(); ++i)
      out << (i ? "<br>" : "") << esc(t.differences[i]);
    out << "</td></tr>\n";
  }
  out << "</tbody></table>\n";
}

void writeFindings(std::ostringstream& out, const std::vector<ReportFinding>& findings,
                   const std::vector<std::string>& unreached) {
  out << "<h2 id=\"findings\">Explorer's findings</h2>\n";
  if (findings.empty()) out << "<p class=\"muted\">The explorer found nothing.</p>\n";
  for (const ReportFinding& f : findings) {
    out << "<article class=\"finding\" data-kind=\"" << esc(f.kind) << "\"><h3>" << esc(f.kind)
        << "</h3><p>" << esc(f.message) << "</p>";
    writePicture(out, f.picture, "img");
    if (!f.replay.empty()) out << "<p>Replay: <code>" << esc(f.replay) << "</code></p>";
    out << "</article>\n";
  }
  // Written whether or not there are findings, so a page can say that nothing was found and still
  // list unreached states.
  if (!unreached.empty()) {
    out << "<p>Never reached by the explorer:</p><ul>";
    for (const std::string& s : unreached) out << "<li><code>" << esc(s) << "</code></li>";
    out << "</ul>\n";
  }
}

// A screenshot that could not be read keeps its figure and caption, with the problem text inside.
void writeScreenshots(std::ostringstream& out, const std::vector<ReportPicture>& shots) {
  out << "<h2 id=\"screenshots\">Screenshots</h2>\n<div class=\"strip\">\n";
  for (const ReportPicture& p : shots) {
    out << "<figure>";
    writePicture(out, p, "img");
    out << "<figcaption>" << esc(p.caption) << "</figcaption></figure>\n";
  }
  out << "</div>\n";
}

}  // namespace

std::string reportHtml(const ReportPage& page) {
  std::ostringstream out;
  out << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>"
      << esc(page.title) << "</title>\n<style>" << kStyle << "</style>\n</head>\n<body>\n<main>\n<h1>"
      << esc(page.title) << "</h1>\n";
  if (!page.scenes.empty()) {
    out << "<p class=\"muted\">";
    for (size_t i = 0; i < page.scenes.size(); ++i)
      out << (i ? ", " : "") << "<code>" << esc(page.scenes[i]) << "</code>";
    out << "</p>\n";
  }
  // The summary figures.
  size_t states = 0, reached = 0, transitions = 0, taken = 0;
  // One measured machine is enough to show ratios for the whole page. The totals take in the
  // unmeasured machines too: 3 of 4 states entered in one, plus 5 states without entries in
  // another, reads 3/9.
  bool counted = false;
  for (const StateMachineDrawing& m : page.machines) {
    counted = counted || m.counted;
    states += m.states.size();
    transitions += m.transitions.size();
    for (const auto& s : m.states) reached += s.entered > 0;
    for (const auto& t : m.transitions) taken += t.taken > 0;
  }
  out << "<ul class=\"figures\" id=\"summary\">";
  out << "<li>state machines <b>" << page.machines.size() << "</b></li>";
  if (counted)
    out << "<li>states reached <b>" << ratio(reached, states) << "</b></li><li>transitions taken <b>"
        << ratio(taken, transitions) << "</b></li>";
  else
    out << "<li>states <b>" << states << "</b></li><li>transitions <b>" << transitions << "</b></li>";
  // An unset optional leaves out the figure and the section; a set but empty list shows 0/0.
  if (page.tests) {
    size_t failed = std::count_if(page.tests->begin(), page.tests->end(),
                                  [](const auto& t) { return !t.passed; });
    out << "<li>tests passed <b>" << ratio(page.tests->size() - failed, page.tests->size())
        << "</b></li>";
  }
  if (page.findings) out << "<li>findings <b>" << page.findings->size() << "</b></li>";
  out << "</ul>\n";

  writeMachines(out, page);
  if (page.tests) writeTests(out, *page.tests);
  if (page.findings) writeFindings(out, *page.findings, page.unreached);
  if (!page.screenshots.empty()) writeScreenshots(out, page.screenshots);
  out << "</main>\n</body>\n</html>\n";
  return out.str();
}

// Three bytes become four digits of 6 bits, and a short last group is padded with "=": "Man" gives
// "TWFu", "Ma" gives "TWE=" and "M" gives "TQ==".
std::string base64(std::string_view data) {
  static constexpr char kDigits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  // The exact length of the result: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
  out.reserve((data.size() + 2) / 3 * 4);
  size_t i = 0;
  // Adding to i rather than subtracting from the size keeps the unsigned comparison right for
  // inputs shorter than three bytes.
  for (; i + 2 < data.size(); i += 3) {
    // The cast to uint8_t comes first because char may be signed; a byte of 0x80 or more would
    // otherwise spread its sign over the higher bits.
    uint32_t v = static_cast<uint8_t>(data[i]) << 16 | static_cast<uint8_t>(data[i + 1]) << 8 |
                 static_cast<uint8_t>(data[i + 2]);
    for (int shift : {18, 12, 6, 0}) out += kDigits[(v >> shift) & 63];
  }
  if (size_t rest = data.size() - i; rest > 0) {
    uint32_t v = static_cast<uint8_t>(data[i]) << 16;
    if (rest == 2) v |= static_cast<uint8_t>(data[i + 1]) << 8;
    out += kDigits[(v >> 18) & 63];
    out += kDigits[(v >> 12) & 63];
    out += rest == 2 ? kDigits[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

// Failure is told through the result: `problem` is set and pngBase64 stays empty, with the caption
// kept either way.
ReportPicture reportPicture(const std::string& file, std::string caption, int maxWidth) {
  ReportPicture p;
  p.caption = std::move(caption);
  auto picture = loadPictureFile(file, p.caption, false);
  if (!picture) {
    p.problem = picture.error();
    return p;
  }
  const Texture2D& t = **picture;
  const int w = t.width(), h = t.height();
  // Scaled down by whole steps, each pixel the mean of the block it stands for.
  const int step = std::max(1, (w + maxWidth - 1) / std::max(1, maxWidth));
  // For a width of 1000 and a maxWidth of 480, step is 1479 / 480 = 3 and sw is 333; the column
  // left over on the right is dropped. A picture of 480 or narrower has step 1 and keeps its size.
  const int sw = std::max(1, w / step), sh = std::max(1, h / step);
  const auto& pixels = t.uploadedPixels();
  std::vector<Color32> scaled(static_cast<size_t>(sw) * sh);
  for (int y = 0; y < sh; ++y)
    for (int x = 0; x < sw; ++x) {
      uint32_t sum[4] = {0, 0, 0, 0};
      for (int dy = 0; dy < step; ++dy)
        for (int dx = 0; dx < step; ++dx) {
          const Color32& c = pixels[static_cast<size_t>(y * step + dy) * w + (x * step + dx)];
          sum[0] += c.r, sum[1] += c.g, sum[2] += c.b, sum[3] += c.a;
        }
      // Adding n / 2 before dividing rounds to the nearest value: a sum of 7 over 4 pixels gives 9
      // / 4 = 2, where plain division gives 1.
      const uint32_t n = static_cast<uint32_t>(step * step);
      scaled[static_cast<size_t>(y) * sw + x] = {
          static_cast<uint8_t>((sum[0] + n / 2) / n), static_cast<uint8_t>((sum[1] + n / 2) / n),
          static_cast<uint8_t>((sum[2] + n / 2) / n), static_cast<uint8_t>((sum[3] + n / 2) / n)};
    }
  // The scaled picture goes through a file of its own, as PNGs are written.
  std::error_code ec;
  std::string scratch =
      (std::filesystem::temp_directory_path(ec) / "adventure-report-XXXXXX.png").string();
  // mkstemps replaces the six X's in place, which is why the string is not const, and 4 is the
  // length of the ".png" that follows them.
  int fd = mkstemps(scratch.data(), 4);
  if (fd < 0) {
    p.problem = "cannot make a scratch file for the scaled picture";
    return p;
  }
  // The descriptor served to create a file with a unique name; savePng is given the path.
  close(fd);
  // The scratch file exists from here on, so each way out below removes it. Passing ec keeps a
  // failed removal from throwing.
  if (auto saved = savePng(scratch, sw, sh, scaled); !saved) {
    std::filesystem::remove(scratch, ec);
    p.problem = saved.error();
    return p;
  }
  std::ifstream in(scratch, std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  std::filesystem::remove(scratch, ec);
  // Covers a file that would not open as well as an empty one.
  if (bytes.empty()) {
    p.problem = "cannot read back the scaled picture";
    return p;
  }
  p.pngBase64 = base64(bytes);
  return p;
}

}  // namespace adv
