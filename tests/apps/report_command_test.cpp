// `adventure graph` and `adventure report` from the command line: what they draw from
// scenes and coverage, the files they name, and the inputs they refuse.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include <gtest/gtest.h>

#include "apps/adventure.h"
#include "apps/graph_command.h"
#include "apps/html_report.h"
#include "apps/state_machine_drawings.h"
#include "tests/support/loaded_scene.h"
#include "tests/temp_dir.h"

namespace adv {
namespace {

namespace fs = std::filesystem;

struct Ran {
  int status;
  std::string out, err;
};
// Calls adventureMain inside the test process with string streams for its output, so a test can
// compare the text without starting the binary.
Ran adventure(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  int status = adventureMain(args, out, err);
  return {status, out.str(), err.str()};
}

using testing::readFile;

// A door whose "Lost" state nothing leads into, and a global transition back to the start.
constexpr const char* kDoor = R"({"objects": [{"name": "Room", "children": [{"name": "Door",
  "components": [{"type": "Fsm", "name": "Door", "start": "Closed",
    "globalTransitions": {"reset": "Closed"},
    "states": {"Closed": {"actions": [{"type": "SendEvent", "event": "knock"}],
                          "transitions": {"knock": "Open"}},
               "Open": {"actions": [{"type": "SendEvent", "event": "reset"}]},
               "Lost": {}}}]}]}]})";

TEST(ReportCommand, DrawingsTakeTheStartTheCheckAndTheCoverageTogether) {
  testing::TempDir dir;
  const std::string scene = dir.write("door.json", kDoor);
  // The counts cover Closed, Open and the knock transition. Lost and the global reset appear only
  // in the lists of what was not reached or taken.
  const std::string coverage = dir.write("coverage.json", R"({
    "states": {"reached": 2, "total": 3}, "transitions": {"taken": 1, "total": 2},
    "stateMachines": [{"object": "/Room/Door", "name": "Door",
      "states": {"reached": 2, "total": 3}, "transitions": {"taken": 1, "total": 2},
      "entered": {"Closed": 3, "Open": 1},
      "taken": [{"from": "Closed", "event": "knock", "to": "Open", "taken": 1}],
      "unreachedStates": ["Lost"],
      "untakenTransitions": [{"from": null, "event": "reset", "to": "Closed", "taken": 0}]}]})");
  // The same report is given twice, so each count must double: Closed 3 + 3 = 6, Open 1 + 1 = 2,
  // knock 1 + 1 = 2.
  auto drawings = stateMachineDrawings({{scene}, {coverage, coverage}, {}}, testkit::allTypes());
  ASSERT_TRUE(drawings) << drawings.error();
  // Must hold before front() is called, which is undefined on an empty vector.
  ASSERT_EQ(drawings->size(), 1u);
  const StateMachineDrawing& d = drawings->front();
  EXPECT_EQ(d.object + "#" + d.name + " from " + d.start, "/Room/Door#Door from Closed");
  EXPECT_TRUE(d.counted);
  ASSERT_EQ(d.states.size(), 3u);
  EXPECT_EQ(d.states[0].name, "Closed");  // the start state first
  // Keyed by name, so the order of the states after the first does not matter. Lost must have both
  // a zero count and the unreachable flag.
  std::map<std::string, std::pair<uint64_t, bool>> states;
  for (const auto& s : d.states) states[s.name] = {s.entered, s.flaggedUnreachable};
  using P = std::pair<uint64_t, bool>;
  EXPECT_EQ(states, (std::map<std::string, P>{{"Closed", P{6, false}}, {"Open", P{2, false}},
                                              {"Lost", P{0, true}}}));  // two reports added up
  // The knock transition comes first and the global one second; the null "from" of the coverage
  // file matches an empty string here.
  ASSERT_EQ(d.transitions.size(), 2u);
  EXPECT_EQ(d.transitions[1].from, "");  // the global transition
  EXPECT_EQ(d.transitions[0].taken, 2u);
}

// The test does not make graphs/new, so the command has to create both levels itself.
TEST(ReportCommand, GraphWritesAnSvgPerStateMachine) {
  if (!ADVENTURE_GRAPHVIZ) GTEST_SKIP() << "built without Graphviz: no graph is drawn";
  testing::TempDir dir;
  const std::string scene = dir.write("door.json", kDoor);
  Ran r = adventure({"graph", scene, "--out", dir.file("graphs/new")});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string svg = readFile(dir.file("graphs/new/Room-Door--Door.svg"));
  // The file must begin with the svg element itself, with no XML declaration or doctype before it.
  // The message shows only the first 80 characters.
  EXPECT_TRUE(svg.starts_with("<svg")) << svg.substr(0, 80);
  EXPECT_NE(svg.find("(no way in)"), std::string::npos);  // the check's finding, on the graph
  EXPECT_EQ(r.err, "adventure graph: 1 state machine drawn\n");
}

// The leading slash is dropped, inner slashes of the object path become "-", and "--" comes before
// the machine's name even if that is empty. A leading dot, a space, or a slash within the name
// becomes "_", while letters outside ASCII stay.
TEST(ReportCommand, FileNamesOfGraphsAreSafeAndReadable) {
  struct Case {
    const char* object;
    const char* name;
    const char* file;
  };
  const Case cases[] = {
      {"/Room/Door", "Door", "Room-Door--Door"},
      {"/Chest", "", "Chest--"},
      {"/../x y", "a/b", "_.-x_y--a_b"},
      {"/.hidden", "FSM", "_hidden--FSM"},
      {"/箱子", "状态", "箱子--状态"},
  };
  for (const Case& c : cases) EXPECT_EQ(graphFileName(c.object, c.name), c.file) << c.object;
  // size() counts bytes. The limit of 200 leaves room for an extension below the 255 that common
  // file systems allow for a name.
  EXPECT_LE(graphFileName("/" + std::string(400, 'x'), "y").size(), 200u);
}

TEST(ReportCommand, BadInputsAreRefusedWithTheirFile) {
  testing::TempDir dir;
  const std::string scene = dir.write("door.json", kDoor);
  dir.write("bad.json", "{");
  // This folder exists but holds nothing, so the --results and --explore cases fail on its
  // contents. The "nowhere" folder of other cases is never made.
  fs::create_directories(dir.file("empty"));
  const std::string out = dir.file("page.html");
  // The "says" text is a fragment that the error output must contain; it also labels a wrong exit
  // status.
  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  const Case cases[] = {
      {{"report", dir.file("missing.json"), "--out", out}, "missing.json"},
      {{"report", scene, "--coverage", dir.file("bad.json"), "--out", out}, "bad.json"},
      {{"report", scene, "--results", dir.file("empty"), "--out", out}, "--results: "},
      {{"report", scene, "--explore", dir.file("empty"), "--out", out}, "--explore: "},
      {{"report", scene, "--screenshots", dir.file("nowhere"), "--out", out}, "--screenshots: "},
      {{"report", scene, "--out", dir.file("nowhere/page.html")}, "cannot write"},
      {{"graph", dir.file("bad.json"), "--out", dir.file("g")}, "bad.json"},
  };
  for (const Case& c : cases) {
    Ran r = adventure(c.args);
    EXPECT_EQ(r.status, 2) << c.says;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
  // Five of the cases name this page as their output, and none may leave it behind, not even in
  // part.
  EXPECT_FALSE(fs::exists(out));
}

TEST(ReportCommand, PicturesAreScaledAndEveryTextEscaped) {
  testing::TempDir dir;
  // A picture that cannot be read yields no data and a problem text, so the caller still gets a
  // value to work with.
  ReportPicture missing = reportPicture(dir.file("none.png"), "none");
  EXPECT_TRUE(missing.pngBase64.empty());
  EXPECT_FALSE(missing.problem.empty());
  ReportPage page;
  // The title, a test's name and its message each carry markup characters, so all three places are
  // checked. The exact forms below also fail if a text is escaped twice, as in "&amp;lt;".
  page.title = "<script>alert(1)</script>";
  page.tests = std::vector<ReportTestCase>{{"a&b.test.json", false, {"expected \"<x>\""}}};
  std::string html = reportHtml(page);
  EXPECT_EQ(html.find("<script>"), std::string::npos);
  EXPECT_NE(html.find("&lt;script&gt;"), std::string::npos);
  EXPECT_NE(html.find("a&amp;b.test.json"), std::string::npos);
  EXPECT_NE(html.find("expected &quot;&lt;x&gt;&quot;"), std::string::npos);
}

// Lengths 0 to 4 cover each remainder of division by 3: one byte left over gives "==", two give
// "=", none gives no padding. The last case has bytes above 127, which must not be sign-extended:
// FF FE FD splits into the 6-bit values 63, 63, 59, 61, written "//79".
TEST(ReportCommand, Base64OfEveryRemainder) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="},
      {"\xff\xfe\xfd", "//79"}};
  for (auto [in, out] : cases) EXPECT_EQ(base64(in), out) << in;
}

}  // namespace
}  // namespace adv
