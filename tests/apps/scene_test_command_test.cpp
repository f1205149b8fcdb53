// `adventure test`: cases run as child processes of the real command, pass or fail with
// their first difference, keep a failing case's files, and report as JUnit XML.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "apps/junit_report.h"
#include "apps/scene_test_files.h"
#include "apps/scene_test_run.h"
#include "apps/test_command.h"
#include "tests/temp_dir.h"

namespace adv::testing {
namespace {

namespace fs = std::filesystem;

// A lamp whose switch logs "off", and "on" once "flip" comes in frame 2.
constexpr const char* kLamp = R"({"objects": [{"name": "Lamp", "components": [
  {"type": "Fsm", "name": "Switch", "start": "Off",
   "variables": {"watts": {"float": 40}},
   "states": {"Off": {"actions": [{"type": "Log", "text": "off"}], "transitions": {"flip": "On"}},
              "On": {"actions": [{"type": "Log", "text": "on"}]}}}]}]})";
// lampCase runs 4 frames, numbered 0 to 3, so a flip in frame 2 leaves the switch time to enter On
// and log before the dump is taken after frame 3.
constexpr const char* kFlip =
    R"([{"frame": 2, "event": {"target": "/Lamp#Fsm:Switch", "name": "flip"}}])";

// GoogleTest builds a new fixture object for each test, so every test starts with its own folder
// and its own settings. The scene, the steps, the case files and the results folder all sit side
// by side in that one folder.
class SceneTestCommand : public ::testing::Test {
 protected:
  // Case files name these two by relative path, so they must exist before a case runs.
  void SetUp() override {
    dir.write("lamp.json", kLamp);
    dir.write("flip.steps.json", kFlip);
    settings.program = ADVENTURE_BINARY;
    settings.resultsFolder = dir.file("results");
  }
  // A case file in the fixture's folder, running the lamp with `expect`.
  std::string lampCase(const std::string& name, const std::string& expect) {
    // `expect` is pasted in as raw JSON and must be a complete value, such as {} or {"log":
    // ["off"]}. The path of the case file is returned, and using a name again within a test
    // replaces the earlier case.
    return dir.write(name + ".test.json", R"({"scene": "lamp.json", "input": "flip.steps.json",
                                             "frames": 4, "expect": )" +
                                              expect + "}");
  }
  TempDir dir;
  SceneTestSettings settings;
};

TEST_F(SceneTestCommand, CasesPassOrShowTheirFirstDifference) {
  struct Row {
    const char* name;
    std::string expect;
    const char* failure;  // "" for a pass
  };
  const Row rows[] = {
      {"passes", R"({"log": ["off", "on"], "exactLog": true,
                     "values": {"/Lamp#Fsm:Switch": {"state": "On", "variables": {"watts": 40.0000001}},
                                "frame": 3}})",
       ""},
      {"wrong-state", R"({"values": {"/Lamp#Fsm:Switch": {"state": "Off"}}})",
       R"(/Lamp#Fsm:Switch: "state": expected "Off", got "On")"},
      {"nested-field", R"({"values": {"/Lamp#Fsm:Switch": {"variables": {"watts": 60}}}})",
       R"(/Lamp#Fsm:Switch: "variables.watts": expected 60, got 40)"},
      {"no-object", R"({"values": {"/Lamp/Bulb": {"active": true}}})",
       R"(/Lamp/Bulb: expected {"active":true}, got no such object)"},
      {"log-order", R"({"log": ["on", "off"]})",
       R"(log: expected "off", got no such line after line 2 "on")"},
      {"log-extra", R"({"log": ["off"], "exactLog": true})",
       R"(log: "line 2": expected the end of the log, got "on")"},
  };
  // What else the results folder holds is left alone.
  fs::path notes = fs::path(dir.file("results")) / "passes" / "notes";
  // An output stream creates no folders, so the folder of the case "passes" has to be made first.
  fs::create_directories(notes.parent_path());
  // The unnamed stream is closed at the end of this statement, so the text is on the disk before
  // the first case runs.
  std::ofstream(notes) << "mine";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SceneTestReport r = runSceneTest(lampCase(row.name, row.expect), settings);
    EXPECT_EQ(r.failure, row.failure);
    EXPECT_EQ(r.passed, std::string(row.failure).empty());
    // A failing case keeps the run's files (under its path from the cases' folder); a
    // passing one leaves nothing.
    fs::path kept = fs::path(dir.file("results")) / row.name;
    // The files are checked rather than the folder, because the folder of "passes" exists in any
    // event: it holds the notes.
    EXPECT_EQ(fs::exists(kept / kKeptLog), !r.passed);
    EXPECT_EQ(fs::exists(kept / kKeptDump), !r.passed);
  }
  EXPECT_EQ(readFile(notes.string()), "mine");
}

TEST_F(SceneTestCommand, AFailingCaseReportsEveryDifference) {
  SceneTestReport r = runSceneTest(lampCase("several", R"({"log": ["on", "dim", "off"],
                             "values": {"/Lamp#Fsm:Switch": {"state": "Off", "variables": {"watts": 60}},
                                        "/Lamp/Bulb": {"active": true}, "frame": 3}})"),
                                   settings);
  EXPECT_FALSE(r.error);
  // The order is part of the check: log differences come first, in the order of the expected
  // lines, then the values.
  EXPECT_EQ(r.differences, (std::vector<std::string>{
                               R"(log: expected "dim", got no such line after line 2 "on")",
                               R"(log: expected "off", got no such line after line 2 "on")",
                               R"(/Lamp#Fsm:Switch: "state": expected "Off", got "On")",
                               R"(/Lamp#Fsm:Switch: "variables.watts": expected 60, got 40)",
                               R"(/Lamp/Bulb: expected {"active":true}, got no such object)"}));
  // The one-line reason is simply the first of the differences, so a change to their order also
  // changes what a failing case shows.
  EXPECT_EQ(r.failure, r.differences.front());
}

TEST_F(SceneTestCommand, AWholeDumpComparesWithItsIgnoredParts) {
  // The expected dump: the lamp's own, from a first run, with the state changed.
  std::string made = lampCase("make", R"({"values": {"frame": 99}})");
  // The run ends at frame 3, so expecting 99 makes it fail on purpose: only a failing case keeps
  // its dump, which is needed below.
  ASSERT_FALSE(runSceneTest(made, settings).passed);
  fs::path kept = fs::path(dir.file("results")) / "make";
  std::string dump = readFile((kept / kKeptDump).string());
  // Without this check a change in how the dump is spaced would make find return npos, and replace
  // would throw instead of giving a clear failure.
  ASSERT_NE(dump.find("\"state\": \"On\""), std::string::npos);
  // 13 is the length of the text being replaced: 7 for "state" with its quotes, 2 for the colon
  // and the space, 4 for "On" with its quotes.
  dump.replace(dump.find("\"state\": \"On\""), 13, "\"state\": \"Dim\"");
  dir.write("lamp.dump.json", dump);

  EXPECT_EQ(runSceneTest(lampCase("whole", R"({"dump": "lamp.dump.json"})"), settings).failure,
            R"(/Lamp#Fsm:Switch: "state": expected "Dim", got "On")");
  // The state is the one thing changed in the expected dump, so each of these must hide it alone.
  // They go from wide to narrow and back: the object with its components, one component, one field
  // of that component, and that field wherever it occurs.
  for (const char* ignore : {R"("ignore": ["/Lamp"])", R"("ignore": ["/Lamp#Fsm:Switch"])",
                             R"("ignoreFields": {"/Lamp#Fsm:Switch": ["state"]})",
                             R"("ignoreFields": {"*": ["state"]})"}) {
    SCOPED_TRACE(ignore);
    EXPECT_TRUE(runSceneTest(lampCase("ignored",
                                      std::string(R"({"dump": "lamp.dump.json", )") + ignore + "}"),
                             settings)
                    .passed);
  }
}

TEST_F(SceneTestCommand, BadCasesAndFailedRunsAreFailedCasesWithAReason) {
  struct Row {
    const char* name;
    const char* text;
    const char* failure;
  };
  // Each text is only a part of the message, as some messages go on with a path that differs from
  // run to run. "missing-data" names a file that does exist, to show that a folder is required.
  const Row rows[] = {
      {"syntax", R"({"scene": "lamp.json")", "bad case file: "},
      {"no-scene", R"({"expect": {}})", R"("scene": required)"},
      {"unknown-key", R"({"scene": "lamp.json", "expect": {"valeus": {}}})",
       R"(unknown key "valeus" (did you mean values? keys: dump, exactLog, ignore, ignoreFields, log, values))"},
      {"frames", R"({"scene": "lamp.json", "frames": -1})",
       R"("frames": expected a whole number above 0, got int)"},
      {"missing-scene", R"({"scene": "attic.json"})", R"("scene": no such file )"},
      {"missing-data", R"({"scene": "lamp.json", "data": "lamp.json"})",
       R"("data": no such folder )"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SceneTestReport r =
        runSceneTest(dir.write(std::string(row.name) + ".test.json", row.text), settings);
    EXPECT_FALSE(r.passed);
    EXPECT_NE(r.failure.find(row.failure), std::string::npos) << r.failure;
  }
  // A run past its time is stopped.
  settings.timeoutSeconds = 0.05;
  // Ten million frames cannot finish within 0.05 s, so the time limit is what ends the run. The
  // short limit stays in the settings, which is why this case comes last in the test.
  SceneTestReport slow = runSceneTest(
      dir.write("slow.test.json", R"({"scene": "lamp.json", "frames": 10000000})"), settings);
  EXPECT_EQ(slow.failure, "the run took longer than 0.05 s and was stopped");
}

// Runs in `folder` for the scope's lifetime.
struct InFolder {
  // The current folder belongs to the whole process, so the old one is remembered before the
  // switch and put back in the destructor, even when a test returns early.
  explicit InFolder(const std::string& folder) : before(fs::current_path()) {
    fs::current_path(folder);
  }
  ~InFolder() { fs::current_path(before); }
  fs::path before;
};

// A case file named from the current folder, whose scene is a file named like an option.
TEST_F(SceneTestCommand, AFileNamedLikeAnOptionIsRunAsAFile) {
  // The log line "off" can only come from the lamp being played, so a pass shows that the name was
  // taken as a scene and not as an option.
  dir.write("--help", kLamp);
  dir.write("dash.test.json", R"({"scene": "--help", "frames": 2, "expect": {"log": ["off"]}})");
  // The case is named without a folder, so it is found only while this folder is the current one.
  // This local goes out of scope before the fixture deletes the folder.
  InFolder here(dir.path());
  SceneTestReport r = runSceneTest("dash.test.json", settings);
  EXPECT_TRUE(r.passed) << r.failure;
}

// A link planted in the results folder leads outside it: through it, clearing a case's files
// would remove files there and a failing run would write its files there.
TEST_F(SceneTestCommand, AResultsFolderThatPassesThroughALinkIsRefused) {
  // The case has to fail, since only a failing run has files to keep and so a reason to write
  // through the link.
  const std::string failing = lampCase("fails", R"({"values": {"frame": 99}})");
  fs::path kept = resultsFolderOf(settings.resultsFolder, dir.path(), failing);
  fs::create_directories(dir.file("outside"));
  dir.write("outside/log.txt", "not the run's");
  struct Plant {
    const char* what;
    fs::path link, target;
  };
  const Plant plants[] = {
      {"the case's folder", kept, dir.file("outside")},
      {"the results folder", kept.parent_path(), dir.file("outside")},
      {"a kept file", kept / kKeptLog, dir.file("outside/log.txt")},
  };
  for (const Plant& p : plants) {
    SCOPED_TRACE(p.what);
    // remove_all deletes a symbolic link itself and does not follow it, so the outside folder
    // survives from one round to the next, even when the results folder is the link.
    fs::remove_all(dir.file("results"));
    fs::create_directories(p.link.parent_path());
    fs::create_symlink(p.target, p.link);
    SceneTestReport r = runSceneTest(failing, settings);
    EXPECT_FALSE(r.passed);
    EXPECT_NE(r.failure.find("passes through the symbolic link " + p.link.string()),
              std::string::npos)
        << r.failure;
    EXPECT_EQ(readFile(dir.file("outside/log.txt")), "not the run's");
    // An empty directory_iterator is the end, so this counts the entries: log.txt must still be
    // the only one, with nothing removed and nothing added.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.file("outside")), {}), 1);
  }
}

// The JUnit text parsed by a real XML parser; null when it is not well-formed.
struct ParsedXml {
  // The options keep the parser off the network and stop it printing its own messages; a malformed
  // text shows only as a null doc.
  explicit ParsedXml(const std::string& xml)
      : doc(xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "junit.xml", nullptr,
                          XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING)) {}
  // xmlFreeDoc accepts null, so a failed parse needs no special case here.
  ~ParsedXml() { xmlFreeDoc(doc); }
  // The test suite element.
  xmlNodePtr suite() const { return xmlFirstElementChild(xmlDocGetRootElement(doc)); }
  // A missing attribute reads as "". xmlGetProp returns a string the caller must free, so it is
  // copied before xmlFree.
  static std::string attribute(xmlNodePtr node, const char* name) {
    xmlChar* v = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    std::string s = v ? reinterpret_cast<const char*>(v) : "";
    xmlFree(v);
    return s;
  }
  // Freed with this object, so nodes taken from suite() are valid only while it lives.
  xmlDocPtr doc;
};

TEST_F(SceneTestCommand, TheCommandPrintsEachCaseInOrderAndWritesJunit) {
  // The cases are written out of order and run by three jobs, yet the output must be in order of
  // their paths.
  lampCase("b-fails", R"({"values": {"/Lamp#Fsm:Switch": {"state": "Off"}}})");
  lampCase("a-passes", R"({"log": ["on"]})");
  dir.write("c-bad.test.json", "[]");
  fs::create_directories(dir.file("rooms"));
  // This scene exists, so the case passes the check for a missing file, but it holds a list of
  // steps, and the run itself fails to start.
  dir.write("rooms/d-cannot-start.test.json", R"({"scene": "../flip.steps.json"})");
  TestCommandArgs args;
  args.places = {dir.path()};
  args.jobs = "3";
  args.junit = dir.file("junit.xml");
  args.results = dir.file("results");
  args.program = ADVENTURE_BINARY;
  std::ostringstream out, err;
  // 1 means that the cases ran and some failed; arguments that are refused give 2.
  EXPECT_EQ(runTestCommand(args, out, err), 1);
  EXPECT_EQ(err.str(), "");
  std::string text = out.str();
  EXPECT_EQ(text.find("PASS " + dir.file("a-passes.test.json") + "\n"), 0u) << text;
  const std::string failure =
      "FAIL " + dir.file("b-fails.test.json") +
      ": /Lamp#Fsm:Switch: \"state\": expected \"Off\", got \"On\" (kept in ";
  EXPECT_LT(text.find(failure),
            text.find("FAIL " + dir.file("c-bad.test.json") + ": bad case file: "));
  EXPECT_TRUE(text.ends_with("\n1 passed, 3 failed\n")) << text;
  // Kept under their paths from the cases' folder.
  EXPECT_NE(text.find(" (kept in " + dir.file("results/b-fails") + ")\n"), std::string::npos);
  EXPECT_NE(text.find(" (kept in " + dir.file("results/rooms/d-cannot-start") + ")\n"),
            std::string::npos);

  ParsedXml xml(readFile(dir.file("junit.xml")));
  ASSERT_NE(xml.doc, nullptr);
  xmlNodePtr suite = xml.suite();
  ASSERT_NE(suite, nullptr);
  // The printed summary counts 3 failed, which the XML splits into 1 failure and 2 errors. With
  // the one pass that makes 4 tests.
  EXPECT_EQ(ParsedXml::attribute(suite, "tests"), "4");
  EXPECT_EQ(ParsedXml::attribute(suite, "failures"), "1");
  EXPECT_EQ(ParsedXml::attribute(suite, "errors"), "2");
  // Each case as "classname name outcome": a broken case file and a run that cannot start
  // are errors; the class name is the case's folder, from the cases' folder on.
  const std::string top = fs::path(dir.path()).filename().string();
  std::vector<std::string> got;
  for (xmlNodePtr c = xmlFirstElementChild(suite); c; c = xmlNextElementSibling(c)) {
    // A case element without a child element passed; otherwise the name of its first child is the
    // outcome.
    xmlNodePtr outcome = xmlFirstElementChild(c);
    got.push_back(ParsedXml::attribute(c, "classname") + " " + ParsedXml::attribute(c, "name") +
                  " " + (outcome ? reinterpret_cast<const char*>(outcome->name) : "passed"));
  }
  EXPECT_EQ(got,
            (std::vector<std::string>{top + " a-passes passed", top + " b-fails failure",
                                      top + " c-bad error", top + ".rooms d-cannot-start error"}));
}

TEST(JunitReport, MarkupControlCharactersAndBadBytesStayWellFormed) {
  SceneTestReport odd;
  odd.file = "tests/<odd>&.test.json";
  // Quotes, angle brackets and the ampersand need escaping, and ]]> may not stand as it is in XML
  // text. \x01 is not allowed in XML 1.0 and \xff is never valid UTF-8, so each must come back as
  // one U+FFFD.
  odd.failure = "expected \"<&'\"]]>\x01\xff";
  ParsedXml xml(junitXml({odd}, 1.5));
  ASSERT_NE(xml.doc, nullptr);
  xmlNodePtr testcase = xmlFirstElementChild(xml.suite());
  EXPECT_EQ(ParsedXml::attribute(testcase, "name"), "<odd>&");
  EXPECT_EQ(ParsedXml::attribute(xmlFirstElementChild(testcase), "message"),
            "expected \"<&'\"]]>\uFFFD\uFFFD");
}

TEST_F(SceneTestCommand, BadOptionsAndEmptyFoldersAreRefused) {
  TestCommandArgs args;
  args.program = ADVENTURE_BINARY;
  std::ostringstream out, err;
  // The folder holds only the lamp and its steps at this point, and neither is a case file.
  args.places = {dir.path()};
  EXPECT_EQ(runTestCommand(args, out, err), 2);
  EXPECT_NE(err.str().find("no case files"), std::string::npos);
  args.places = {dir.file("nowhere")};
  EXPECT_EQ(runTestCommand(args, out, err), 2);
  args.places = {dir.path()};
  args.junit = dir.file("nowhere/junit.xml");
  EXPECT_EQ(runTestCommand(args, out, err), 2);
  EXPECT_NE(err.str().find("--junit: the folder of"), std::string::npos) << err.str();
  // The bad path would otherwise be refused again and hide the message about the shard.
  args.junit.clear();
  // With a case in place, the refusals below can only come from the shard.
  lampCase("one", "{}");
  args.places = {dir.path()};
  // In turn: an index below 1, an index above the count, a count of zero, no slash, and no
  // numbers.
  for (const char* shard : {"0/2", "3/2", "1/0", "2", "a/b"}) {
    args.shard = shard;
    // Emptied in each round, so that a message from the round before cannot satisfy the check.
    err.str("");
    EXPECT_EQ(runTestCommand(args, out, err), 2) << shard;
    EXPECT_NE(err.str().find("--shard: expected I/N"), std::string::npos) << err.str();
  }
}

}  // namespace
}  // namespace adv::testing
