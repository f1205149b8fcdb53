// The examples of docs/*.md marked as whole files (a fenced block opened with
// "json file=NAME") run as they stand: each page's files are written into one folder, each
// scene is run for a few frames and each steps file marked "run=SCENE" against its scene,
// both with --strict, so that an example that stops working fails here.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/apps/adventure_outcome.h"
#include "tests/temp_dir.h"

namespace adv::testing {
namespace {

struct Example {
  std::string file, runs, text;
};

std::vector<Example> examplesOf(const std::string& page) {
  static const std::regex block(R"(```json file=(\S+)(?: run=(\S+))?\n([\s\S]*?)```)");
  std::string text = readFile(page);
  std::vector<Example> out;
  for (std::sregex_iterator it(text.begin(), text.end(), block), end; it != end; ++it)
    out.push_back({(*it)[1].str(), (*it)[2].str(), (*it)[3].str()});
  return out;
}

TEST(DocExamples, RunAsTheyStand) {
  size_t pagesWithExamples = 0;
  for (auto& entry : std::filesystem::directory_iterator(ADVENTURE_SOURCE_DIR "/docs")) {
    if (entry.path().extension() != ".md") continue;
    std::vector<Example> examples = examplesOf(entry.path().string());
    if (examples.empty()) continue;
    ++pagesWithExamples;
    TempDir dir;
    for (const Example& e : examples) dir.write(e.file, e.text);
    for (const Example& e : examples) {
      SCOPED_TRACE(entry.path().filename().string() + ": " + e.file);
      auto parsed = nlohmann::json::parse(e.text, nullptr, false);
      ASSERT_FALSE(parsed.is_discarded()) << "not JSON";
      Outcome ran{0, "", ""};
      if (!e.runs.empty())
        ran = adventure({"run", dir.file(e.runs), "--input", dir.file(e.file), "--strict"});
      else if (parsed.is_object() && parsed.contains("objects"))
        ran = adventure({"run", dir.file(e.file), "--frames", "3", "--strict"});
      EXPECT_EQ(ran.code, 0) << ran.err << ran.out;
    }
  }
  EXPECT_GE(pagesWithExamples, 1u) << "no page marks an example: the marker changed?";
}

}  // namespace
}  // namespace adv::testing
