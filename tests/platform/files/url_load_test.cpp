/*
 * Checks how a file named by URL or by path is turned into bytes and text, and what a failed load
 * leaves behind. A UrlLoad is made from the address and its result() gives a LoadedFile holding
 * the bytes, an error and the decoded text. The data folder and the running platform are global
 * settings that decide the address of a data file, so tests that change them do it through a guard
 * object.
 */
#include "platform/files/url_load.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/files/data_folder.h"
#include "platform/files/running_platform.h"
#include "platform/log/log.h"
#include "tests/temp_dir.h"

namespace adv {
namespace {

// Sets the data folder and the running platform for one test and restores them after.
class FilesSettings {
 public:
  // The old settings are read in the initialisers, before the body overwrites them. The destructor
  // puts them back even when an ASSERT leaves the test early.
  FilesSettings(std::string folder, RuntimePlatform platform)
      : folder_(dataFolder()), platform_(runningPlatform()) {
    setDataFolder(std::move(folder));
    setRunningPlatform(platform);
  }
  ~FilesSettings() {
    setDataFolder(folder_);
    setRunningPlatform(platform_);
  }

 private:
  std::string folder_;
  RuntimePlatform platform_;
};

TEST(DataFolder, FileUrlsCarryThePrefixEverywhereButAndroid) {
  struct Case {
    RuntimePlatform platform;
    const char* url;
  };
  // The folder and the name are joined as they stand, so the name brings its own leading slash.
  const Case cases[] = {
      {RuntimePlatform::Linux, "file:///opt/game/data/sen.txt"},
      {RuntimePlatform::Windows, "file:///opt/game/data/sen.txt"},
      {RuntimePlatform::MacOS, "file:///opt/game/data/sen.txt"},
      {RuntimePlatform::Android, "/opt/game/data/sen.txt"},
  };
  for (const Case& c : cases) {
    // Made anew for each case, so the settings are restored before the next platform is set.
    FilesSettings settings("/opt/game/data", c.platform);
    EXPECT_EQ(dataFileUrl("/sen.txt"), c.url);
  }
}

TEST(UrlLoad, ReadsFileUrlsAndPlainPathsAsText) {
  testing::TempDir dir;
  std::string path = dir.write("words.txt",
                               "\xEF\xBB\xBF"
                               "a,\xE4\xB8\xAD\n");
  for (const std::string& url : {"file://" + path, path}) {
    ScopedLogCapture log;
    const UrlLoad load(url);
    const LoadedFile& file = load.result();
    EXPECT_TRUE(file.ok()) << url << ": " << file.error;
    // Three bytes of mark, two for "a,", three for the Chinese character and one for the line end
    // make 9. The text drops the mark and has four characters.
    EXPECT_EQ(file.bytes.size(), 9u);  // the bytes as they are, mark included
    EXPECT_EQ(file.text(), u"a,\u4E2D\n");
    EXPECT_TRUE(log->entries.empty());
  }
}

TEST(UrlLoad, AFailedLoadReadsAsEmptyTextAndWarnsNamingTheUrl) {
  testing::TempDir dir;
  dir.write("present.txt", "x");
  struct Case {
    std::string url, error;
  };
  const Case cases[] = {
      {"file://" + dir.file("missing.txt"), "no such file"},
      {"file://" + dir.path(), "not a file"},
      {"https://example.org/sen.txt", "only file URLs and paths can be loaded"},
  };
  for (const Case& c : cases) {
    ScopedLogCapture log;
    const UrlLoad load(c.url);
    const LoadedFile& file = load.result();
    EXPECT_EQ(file.error, c.error) << c.url;
    EXPECT_EQ(file.text(), u"");
    // Counted after both result() and text(), so reading the text of a failed load adds no second
    // warning.
    ASSERT_EQ(log->entries.size(), 1u) << c.url;
    EXPECT_EQ(log->entries[0].level, LogLevel::Warning);
    EXPECT_EQ(log->entries[0].text,
              "warning: Could not load " + c.url + ": " + c.error + "; it reads as empty text");
  }
}

TEST(UrlLoad, ADataFileWithoutADataFolderLoadsNothing) {
  // An empty folder counts as none set. The warning then names the path that was asked for, as
  // there is no full address to give.
  FilesSettings settings("", RuntimePlatform::Linux);
  ScopedLogCapture log;
  // Kept by value, so the checks below do not depend on how long the object returned by
  // loadDataFile lives.
  LoadedFile file = loadDataFile("/sen.txt").result();
  EXPECT_EQ(file.error, "no read-only data folder is set");
  EXPECT_EQ(file.bytes, "");
  EXPECT_TRUE(
      log->contains("warning: Could not load /sen.txt: no read-only data folder is set; it "
                    "reads as empty text"));
}

}  // namespace
}  // namespace adv
