// docs/layers.md follows the build: its table holds every library CMakeLists.txt declares,
// once, and no library depends on one in a later row.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/temp_dir.h"

namespace adv::testing {
namespace {

const std::string kSourceDir = ADVENTURE_SOURCE_DIR;

// The text with every comment (from # to the end of its line) left out.
std::string withoutComments(const std::string& text) {
  std::string out;
  bool comment = false;
  for (char c : text) {
    if (c == '#') comment = true;
    if (c == '\n') comment = false;
    if (!comment) out += c;
  }
  return out;
}

// The words between the parentheses of each call to `command` in `text`.
std::vector<std::vector<std::string>> callsOf(const std::string& text, const std::string& command) {
  std::vector<std::vector<std::string>> out;
  std::regex call("\\b" + command + "\\(([^)]*)\\)");
  for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
    std::istringstream words((*it)[1].str());
    std::vector<std::string> args;
    for (std::string w; words >> w;) args.push_back(w);
    if (!args.empty()) out.push_back(args);
  }
  return out;
}

// Each library of the build (adventure_NAME, as NAME) and the libraries it links: the
// DEPS of an adventure_module() declaration (one declared in two branches has both), and
// the adventure_ libraries a library made by add_library() links.
std::map<std::string, std::set<std::string>> librariesOfTheBuild() {
  std::string cmake = withoutComments(readFile(kSourceDir + "/CMakeLists.txt"));
  std::map<std::string, std::set<std::string>> deps;
  const std::set<std::string> keywords = {"DIR", "DEPS", "LIBS", "PRIVATE_LIBS", "EXCLUDE"};
  for (auto& args : callsOf(cmake, "adventure_module")) {
    auto& mine = deps[args[0]];
    std::string section;
    for (size_t i = 1; i < args.size(); ++i) {
      if (keywords.count(args[i]))
        section = args[i];
      else if (section == "DEPS")
        mine.insert(args[i]);
    }
  }
  for (auto& args : callsOf(cmake, "add_library")) {
    if (!args[0].starts_with("adventure_")) continue;
    std::string name = args[0].substr(10);
    deps[name];
    for (auto& link : callsOf(cmake, "target_link_libraries"))
      if (link[0] == args[0])
        for (size_t i = 1; i < link.size(); ++i)
          if (link[i].starts_with("adventure_")) deps[name].insert(link[i].substr(10));
  }
  return deps;
}

struct Row {
  std::string layer;
  std::vector<std::string> modules;  // the names in backquotes outside parentheses
};

// The rows of the table under "| layer | modules |".
std::vector<Row> layerTable() {
  std::istringstream page(readFile(kSourceDir + "/docs/layers.md"));
  std::vector<Row> rows;
  bool inTable = false;
  for (std::string line; std::getline(page, line);) {
    if (line.starts_with("| layer | modules |")) inTable = true;
    if (!inTable || line.starts_with("| layer") || line.starts_with("|---")) continue;
    if (!line.starts_with("|")) break;
    size_t split = line.find('|', 1);
    Row row{line.substr(2, split - 3), {}};
    int depth = 0;
    for (size_t i = split; i < line.size(); ++i) {
      char c = line[i];
      if (c == '(') ++depth;
      if (c == ')') --depth;
      if (c == '`') {
        size_t close = line.find('`', i + 1);
        if (depth == 0) row.modules.push_back(line.substr(i + 1, close - i - 1));
        i = close;
      }
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

TEST(LayersPage, ListsEveryLibraryOnceAndNoneBuildsOnALaterRow) {
  auto deps = librariesOfTheBuild();
  auto rows = layerTable();
  ASSERT_GT(deps.size(), 20u) << "no adventure_module() read from CMakeLists.txt";
  ASSERT_GT(rows.size(), 3u) << "no layer table read from docs/layers.md";
  std::map<std::string, size_t> rowOf;
  for (size_t r = 0; r < rows.size(); ++r)
    for (auto& m : rows[r].modules) {
      EXPECT_TRUE(deps.count(m)) << "docs/layers.md lists `" << m
                                 << "`, which the build does not declare";
      EXPECT_FALSE(rowOf.count(m)) << "docs/layers.md lists `" << m << "` twice";
      rowOf.emplace(m, r);
    }
  for (auto& [module, uses] : deps) {
    auto mine = rowOf.find(module);
    if (mine == rowOf.end()) {
      ADD_FAILURE() << "docs/layers.md does not list `" << module
                    << "` (CMakeLists.txt declares it)";
      continue;
    }
    for (auto& used : uses) {
      auto theirs = rowOf.find(used);
      if (theirs != rowOf.end() && theirs->second > mine->second)
        ADD_FAILURE() << "`" << module << "` (" << rows[mine->second].layer << ") builds on `"
                      << used << "`, which docs/layers.md puts in a later row ("
                      << rows[theirs->second].layer << ")";
    }
  }
}

}  // namespace
}  // namespace adv::testing
