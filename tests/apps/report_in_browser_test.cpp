// The report page of the demo, opened in headless Chromium: the DOM the browser builds from
// it shows every state of every state machine in its graph with the reach class its counts
// give, and every finding of an exploration with its picture. Screenshots of the page at a
// desktop's and a phone's width are kept beside the binary (report-page.png,
// report-page-phone.png).
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <libxml/HTMLparser.h>
#include <libxml/tree.h>
#include <unistd.h>

#include "apps/child_process.h"
#include "platform/scene_files/json_text.h"
#include "platform/graphics/picture_file.h"
#include "tests/temp_dir.h"

namespace adv {
namespace {

namespace fs = std::filesystem;

using testing::readFile;

// Chromium from ADVENTURE_CHROMIUM, else the first of its usual names on PATH.
std::string findChromium() {
  // A variable that is set but empty counts as unset.
  if (const char* set = std::getenv("ADVENTURE_CHROMIUM"); set && *set) return set;
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin";
  for (const char* name : {"chromium", "chromium-browser", "google-chrome"})
    for (size_t start = 0; start <= dirs.size();) {
      // Takes one entry of the colon-separated list. For "a:b" it takes "a", then "b", and start
      // becomes 4, past the size of 3, which ends the loop. An empty entry leaves the bare name,
      // looked up in the current directory. Names form the outer loop, so "chromium" in a late
      // folder wins over "google-chrome" in an early one.
      size_t end = dirs.find(':', start);
      if (end == std::string::npos) end = dirs.size();
      fs::path candidate = fs::path(dirs.substr(start, end - start)) / name;
      if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
      start = end + 1;
    }
  // The empty string tells the caller that no browser was found.
  return "";
}

// Runs headless Chromium on a page with one more option (--dump-dom, --screenshot=...).
void runChromium(const std::string& chromium, const testing::TempDir& dir, const std::string& page,
                 std::vector<std::string> extra, const std::string& out) {
  // The profile lies in the temporary folder, so the user's own is untouched; the runs of one test
  // share it.
  std::vector<std::string> argv{chromium, "--headless", "--disable-gpu", "--disable-quic",
                                "--no-first-run", "--disable-background-networking",
                                "--disable-component-update", "--disable-sync",
                                "--hide-scrollbars", "--user-data-dir=" + dir.file("profile")};
  if (geteuid() == 0) argv.push_back("--no-sandbox");  // Chromium refuses to start as root without
  argv.insert(argv.end(), extra.begin(), extra.end());
  // The page goes last and as an absolute path, because a file URL has no working directory to
  // start from.
  argv.push_back("file://" + fs::absolute(page).string());
  auto ran = runChild(argv, out, dir.file("chromium-errors.txt"), 90);
  // ASSERT macros can only stand in a function that returns void, so the result travels through
  // the file named by "out". A failure ends this helper, not the test that called it.
  ASSERT_TRUE(ran) << ran.error();
  ASSERT_EQ(ran->status, 0) << readFile(dir.file("chromium-errors.txt"));
}

// xmlGetProp returns a copy that the caller must free, or null for a missing attribute, which
// becomes an empty string here.
std::string attribute(xmlNode* n, const char* name) {
  xmlChar* v = xmlGetProp(n, reinterpret_cast<const xmlChar*>(name));
  std::string out = v ? reinterpret_cast<const char*>(v) : "";
  xmlFree(v);
  return out;
}
// The type is tested first because text and comments are nodes in the same lists.
bool named(xmlNode* n, const char* name) {
  return n->type == XML_ELEMENT_NODE && std::string(reinterpret_cast<const char*>(n->name)) == name;
}
// Collects matches depth first, in document order. It searches n, its later siblings and
// everything below them, so a caller that wants the inside of one element must pass its children.
void elements(xmlNode* n, const char* name, std::vector<xmlNode*>& out) {
  for (; n; n = n->next) {
    if (named(n, name)) out.push_back(n);
    elements(n->children, name, out);
  }
}
std::vector<std::string> classesOf(xmlNode* n) {
  std::vector<std::string> out;
  std::string all = attribute(n, "class");
  for (size_t start = 0; start < all.size();) {
    size_t end = all.find(' ', start);
    if (end == std::string::npos) end = all.size();
    // Two spaces in a row give an empty piece, which is dropped.
    if (end > start) out.push_back(all.substr(start, end - start));
    start = end + 1;
  }
  return out;
}
// Looks at direct children only, so the title of a nested group is not taken for that of the outer
// one.
std::string titleOf(xmlNode* g) {
  for (xmlNode* c = g->children; c; c = c->next)
    if (named(c, "title")) {
      xmlChar* t = xmlNodeGetContent(c);
      std::string out = reinterpret_cast<const char*>(t);
      xmlFree(t);
      return out;
    }
  return "";
}

// The bands are 0, 1, 2 to 9, and 10 or more: 3 entries give "few", 10 give "many". The page's
// reach classes must use the same limits, so a change there has to be made here too.
std::string reachOf(uint64_t entered) {
  return entered == 0 ? "never" : entered == 1 ? "once" : entered < 10 ? "few" : "many";
}

// The coverage file is both an input of the report and the source of the expected classes, so the
// page is compared with the very counts it was made from. The exploration and the screenshots are
// made up, which fixes how many findings and pictures to expect.
TEST(ReportInBrowser, EveryStateShowsItsReachAndEveryFindingItsPicture) {
  // A cross-built suite runs its programs under an emulator, which a browser of this machine
  // cannot go through; the page is the same, and is checked by the machine's own build.
  if (const char* emulator = std::getenv("ADVENTURE_EMULATOR"); emulator && *emulator)
    GTEST_SKIP() << "cross-built: the report page is checked by the native build";
  if (!ADVENTURE_GRAPHVIZ) GTEST_SKIP() << "built without Graphviz: no graph is drawn";
  const std::string chromium = findChromium();
  // Unlike the two cases above, a missing browser fails the test instead of skipping it.
  ASSERT_FALSE(chromium.empty()) << "headless Chromium is needed (scripts/install-deps.sh installs it)";
  testing::TempDir dir;
  // The demo's scene tests give the coverage and the results.
  auto suite = runChild({ADVENTURE_BINARY, "test", "content/demo/tests", "--results",
                         dir.file("results"), "--coverage", dir.file("coverage.json")},
                        dir.file("test-out.txt"), dir.file("test-err.txt"), 300);
  ASSERT_TRUE(suite) << suite.error();
  ASSERT_EQ(suite->status, 0) << readFile(dir.file("test-out.txt"));
  // An exploration folder with two findings and their pictures, and a strip of screenshots.
  fs::create_directories(dir.file("explore"));
  fs::create_directories(dir.file("shots"));
  // Each picture is one plain colour, 64 by 36 pixels, which takes 2304 entries.
  std::vector<Color32> red(64 * 36, Color32{200, 30, 30, 255}), blue(64 * 36, Color32{30, 30, 200, 255});
  ASSERT_TRUE(savePng(dir.file("explore/dead-end.png"), 64, 36, red));
  ASSERT_TRUE(savePng(dir.file("explore/error.png"), 64, 36, blue));
  ASSERT_TRUE(savePng(dir.file("shots/01-title.png"), 64, 36, red));
  ASSERT_TRUE(savePng(dir.file("shots/02-room.png"), 64, 36, blue));
  // The screenshot names match the pictures saved above and are relative to the exploration
  // folder.
  dir.write("explore/report.json", R"({"findings": [
      {"kind": "dead-end", "what": "the key is gone and the door is shut",
       "steps": "dead-end.steps.json", "screenshot": "dead-end.png",
       "replay": "adventure run content/demo/room.json --input dead-end.steps.json"},
      {"kind": "error", "what": "error: no such method", "steps": "error.steps.json",
       "screenshot": "error.png", "replay": "adventure run content/demo/room.json --input error.steps.json"}],
    "unreached": {"states": [{"machine": "/Room/Door#Fsm:Door", "state": "Lost"}], "transitions": []}})");
  std::vector<std::string> argv{ADVENTURE_BINARY, "report", "--coverage", dir.file("coverage.json"),
                                "--results", dir.file("results"), "--explore", dir.file("explore"),
                                "--screenshots", dir.file("shots"), "--out", dir.file("report.html")};
  std::vector<std::string> scenes;
  // The path is relative, as in the test command above, so this test must run from the folder that
  // holds content/demo. The iterator does not go into subfolders, which leaves out the demo's
  // tests.
  for (const auto& entry : fs::directory_iterator("content/demo")) {
    std::string name = entry.path().filename().string();
    // Steps and answers also end in .json but are not scenes, so they must not reach the report as
    // such.
    if (name.ends_with(".json") && !name.ends_with(".steps.json") && !name.ends_with(".answers.json"))
      scenes.push_back(entry.path().string());
  }
  // Directory order is unspecified; sorting gives the command the same arguments on each run.
  std::sort(scenes.begin(), scenes.end());
  argv.insert(argv.end(), scenes.begin(), scenes.end());
  auto made = runChild(argv, dir.file("report-out.txt"), dir.file("report-err.txt"), 120);
  ASSERT_TRUE(made) << made.error();
  ASSERT_EQ(made->status, 0) << readFile(dir.file("report-err.txt"));
  // The limit is 5 MiB, 5 << 20 = 5242880 bytes. Pictures are embedded in the page, so they count
  // towards it.
  EXPECT_LT(fs::file_size(dir.file("report.html")), 5u << 20);

  runChromium(chromium, dir, dir.file("report.html"), {"--dump-dom"}, dir.file("dom.html"));
  const std::string dom = readFile(dir.file("dom.html"));
  // NONET keeps the parser off the network. The other two options silence complaints about HTML5
  // elements such as section, which this parser does not know.
  htmlDocPtr doc = htmlReadMemory(dom.data(), static_cast<int>(dom.size()), "dom.html", "utf-8",
                                  HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING);
  ASSERT_NE(doc, nullptr);
  std::vector<xmlNode*> sections;
  elements(xmlDocGetRootElement(doc), "section", sections);
  std::map<std::string, xmlNode*> byMachine;
  // A section without the attribute lands under the empty key, which cannot equal a machine's
  // reference.
  for (xmlNode* s : sections) byMachine[attribute(s, "data-machine")] = s;

  auto coverage = readJsonFile(dir.file("coverage.json"));
  ASSERT_TRUE(coverage) << coverage.error();
  size_t statesChecked = 0;
  for (const auto& m : (*coverage)["stateMachines"]) {
    // Builds the form the page uses, such as "/Room/Door#Fsm:Door".
    const std::string ref = m["object"].get<std::string>() + "#Fsm:" + m["name"].get<std::string>();
    SCOPED_TRACE(ref);
    // Has to come before byMachine[ref] is used below: for an unknown key, operator[] would insert
    // a null pointer, which is then dereferenced.
    ASSERT_TRUE(byMachine.count(ref));
    std::map<std::string, std::string> want;
    for (const auto& [state, count] : m["entered"].items()) want[state] = reachOf(count.get<uint64_t>());
    // Unreached states are listed apart from the counts, and the page has to show them as well.
    for (const auto& state : m["unreachedStates"]) want[state.get<std::string>()] = "never";
    std::vector<xmlNode*> groups;
    elements(byMachine[ref]->children, "g", groups);
    std::map<std::string, std::string> got;
    for (xmlNode* g : groups) {
      auto classes = classesOf(g);
      // A graph has other groups too, such as those of its transitions; only groups with the class
      // "state" are compared.
      if (std::find(classes.begin(), classes.end(), "state") == classes.end()) continue;
      for (const std::string& c : classes)
        if (c.starts_with("reach-")) got[titleOf(g)] = c.substr(6);
    }
    // Comparing whole maps catches a state that is missing from the graph, one too many, and a
    // wrong class.
    EXPECT_EQ(got, want);
    statesChecked += want.size();
  }
  // Without this, coverage that lists no machines would pass, since the loop would compare
  // nothing.
  EXPECT_GT(statesChecked, 30u);

  std::vector<xmlNode*> articles;
  elements(xmlDocGetRootElement(doc), "article", articles);
  // One article for each of the two findings written above.
  ASSERT_EQ(articles.size(), 2u);
  for (xmlNode* a : articles) {
    std::vector<xmlNode*> images;
    elements(a->children, "img", images);
    ASSERT_EQ(images.size(), 1u) << attribute(a, "data-kind");
    // A data URI holds the picture itself, so the page still shows it when moved away from the
    // exploration folder.
    EXPECT_TRUE(attribute(images[0], "src").starts_with("data:image/png;base64,"));
  }
  std::vector<xmlNode*> figures;
  elements(xmlDocGetRootElement(doc), "figure", figures);
  // Two screenshots give two figures. The count covers the whole page, so the findings' pictures
  // must not be figures as well.
  EXPECT_EQ(figures.size(), 2u);
  // The document owns every node collected above, so it is freed only after the last of them has
  // been read.
  xmlFreeDoc(doc);

  // Pictures of the page to look at, at a desktop's and a phone's width.
  const fs::path kept = fs::path(ADVENTURE_BINARY).parent_path();
  // These go to the binary's folder because the temporary one does not outlast the test. The
  // window size is width, then height.
  runChromium(chromium, dir, dir.file("report.html"),
              {"--window-size=1280,2200", "--screenshot=" + (kept / "report-page.png").string()},
              dir.file("shot-out.txt"));
  runChromium(chromium, dir, dir.file("report.html"),
              {"--window-size=390,1600", "--screenshot=" + (kept / "report-page-phone.png").string()},
              dir.file("shot-out.txt"));
  EXPECT_TRUE(fs::exists(kept / "report-page.png"));
}

}  // namespace
}  // namespace adv
