// FilterHelp: loading the shared word list from the data folder, and what filter() masks
// and logs.
#include "textinput/filter_help.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/files/data_folder.h"
#include "platform/log/log.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/text/utf.h"
#include "tests/temp_dir.h"

namespace adv {
namespace {

constexpr double kFrameTime = 1.0 / 60;

// Each test starts, and leaves, with no shared list and its own data folder.
class FilterHelpTest : public ::testing::Test {
 protected:
  // The initializer reads the current folder before the body points it at data_; the other way
  // round, the destructor would restore the temporary folder.
  FilterHelpTest() : savedFolder_(dataFolder()) {
    FilterHelp::setSentiWords(nullptr);
    setDataFolder(data_.path());
  }
  ~FilterHelpTest() override {
    FilterHelp::setSentiWords(nullptr);
    setDataFolder(savedFolder_);
  }

  // Goes round the two-frame load: the list is static, so a FilterHelp outside a scene sees it at
  // once, and the load's log entries do not appear.
  void useList(std::u16string_view fileText) {
    FilterHelp::setSentiWords(FilterHelp::wordsOfFile(fileText));
  }
  FilterHelp* addFilter() { return scene_.createObject("Filter")->addComponent<FilterHelp>(); }
  void frame() {
    scene_.runFrame(frame_, frame_ * kFrameTime, kFrameTime);
    ++frame_;
  }

  testing::TempDir data_;
  Scene scene_;
  ScopedLogCapture log_;

 private:
  std::string savedFolder_;
  int64_t frame_ = 0;
};

// Loading spans two frames: the first starts it, the second publishes the list and logs the raw
// file text, then the word count.
TEST_F(FilterHelpTest, TheFirstFilterToRunLoadsTheListOnceForAll) {
  data_.write("sen.txt", "bad,worse\n");
  FilterHelp* first = addFilter();
  frame();  // starts the load
  EXPECT_EQ(FilterHelp::sentiWords(), nullptr);
  EXPECT_FALSE(first->filter(u"bad"));  // text passes unchanged, nothing logged
  EXPECT_TRUE(log_->entries.empty());

  frame();  // the load has finished
  ASSERT_NE(FilterHelp::sentiWords(), nullptr);
  EXPECT_EQ(log_->texts(), (std::vector<std::string>{"bad,worse\n", "2"}));
  ASSERT_EQ(FilterHelp::sentiWords()->size(), 2u);
  EXPECT_EQ(FilterHelp::sentiWords()->word(0), u"bad");
  // Words are split at commas alone, so the final line break stays part of the last word.
  EXPECT_EQ(FilterHelp::sentiWords()->word(1), u"worse\n");

  auto loaded = FilterHelp::sentiWords();
  addFilter();
  frame();
  frame();
  EXPECT_EQ(FilterHelp::sentiWords(), loaded);  // a later filter finds it and loads nothing
  EXPECT_EQ(log_->entries.size(), 2u);
}

// Both filters exist before the first frame, so neither finds a list to reuse, and the log gets
// two text-and-count pairs.
TEST_F(FilterHelpTest, FiltersStartingBeforeTheLoadEndsEachLoadAndTheLastWins) {
  data_.write("sen.txt", "bad");
  addFilter();
  addFilter();
  frame();
  frame();
  EXPECT_EQ(log_->texts(), (std::vector<std::string>{"bad", "1", "bad", "1"}));
}

// Nothing is written to the temporary folder. The failed load still publishes a list: empty text
// splits into one empty word, hence the count "1" and not "0".
TEST_F(FilterHelpTest, AMissingListIsOneEmptyWordThatMasksNothing) {
  FilterHelp* filter = addFilter();
  frame();
  frame();
  std::string url = "file://" + data_.file("sen.txt");
  ASSERT_EQ(log_->entries.size(), 3u);
  EXPECT_EQ(log_->entries[0].level, LogLevel::Warning);
  EXPECT_NE(log_->entries[0].text.find(url), std::string::npos) << log_->entries[0].text;
  EXPECT_EQ(log_->entries[1].text, "");
  EXPECT_EQ(log_->entries[2].text, "1");

  EXPECT_FALSE(filter->filter(u"anything"));
  EXPECT_EQ(log_->texts().back(), "..........");
}

TEST_F(FilterHelpTest, MasksEveryOccurrenceOfTheFirstListedWordByTheWholeTextsLength) {
  struct Case {
    const char* name;
    std::u16string list, text;
    bool masked;
    std::u16string result;
  };
  // Lengths and matches count UTF-16 units. "xxbadyyzz" has 9, so "bad" turns into 9 stars and the
  // result grows to 2 + 9 + 4 = 15. In the last case the low half alone matches, and the text's 2
  // units give 2 stars after the high half.
  const Case cases[] = {
      {"a 3-unit word in 9 units", u"bad", u"xxbadyyzz", true, u"xx*********yyzz"},
      {"the word twice", u"ab", u"ab-ab", true, u"*****-*****"},
      {"only the word first in the list", u"cd,ab", u"ab cd", true, u"ab *****"},
      {"empty entries are skipped", u",,ab,", u"xab", true, u"x***"},
      {"the whole text is the word", u"ab", u"ab", true, u"**"},
      {"an empty text", u"ab", u"", false, u""},
      {"a list of one empty word", u"", u"abc", false, u""},
      {"the last word keeps the file's line break", u"x,ab\n", u"ab", false, u""},
      {"a text holding the line break too", u"x,ab\n", u"ab\nc", true, u"****c"},
      {"case-sensitive", u"ab", u"AB", false, u""},
      {"half of a surrogate pair", u"\xDE00", u"\xD83D\xDE00", true, u"\xD83D**"},
  };
  for (const Case& c : cases) {
    useList(c.list);
    FilterHelp filter;
    // A value no case yields, to show that a filter() returning false leaves the earlier
    // replaceResult alone.
    filter.replaceResult = u"before";
    EXPECT_EQ(filter.filter(c.text), c.masked) << c.name;
    EXPECT_EQ(filter.replaceResult, c.masked ? c.result : u"before") << c.name;
  }
}

TEST_F(FilterHelpTest, LogsTheMarkTheWordAndTheResult) {
  useList(u"zz,bad");
  FilterHelp filter;
  EXPECT_TRUE(filter.filter(u"a bad"));
  EXPECT_FALSE(filter.filter(u"fine"));
  EXPECT_EQ(log_->texts(), (std::vector<std::string>{"..........", "包含敏感词汇:bad,需要进行替换",
                                                     "a *****", ".........."}));
}

TEST_F(FilterHelpTest, ALongTextFullOfAShortWordIsMaskedWordByWord) {
  useList(u"a");
  FilterHelp filter;
  // 5000 matches times 5000 stars would pass the size bound, so each one-unit word gets one star
  // and the result keeps the text's length.
  const std::u16string text(5000, u'a');  // masked by its length: 25 million units
  EXPECT_TRUE(filter.filter(text));
  EXPECT_EQ(filter.replaceResult, std::u16string(5000, u'*'));
  // Index 2 follows the mark and the word message, the place where an ordinary masking logs its
  // result.
  EXPECT_EQ(log_->entries[2].level, LogLevel::Warning);

  const std::u16string shorter(4000, u'a');  // 16 million units: within the bound
  EXPECT_TRUE(filter.filter(shorter));
  EXPECT_EQ(filter.replaceResult.size(), 4000u * 4000u);
}

}  // namespace
}  // namespace adv
