#include "platform/settings_store/player_prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <random>

#include "tests/platform/settings_store/killed_writer.h"
#include "tests/temp_dir.h"

namespace adv::testing {
namespace {

std::unique_ptr<PlayerPrefs> open(const std::string& path, std::string* notice = nullptr) {
  auto prefs = PlayerPrefs::openFile(path, notice);
  EXPECT_TRUE(prefs) << prefs.error();
  return prefs ? std::move(*prefs) : PlayerPrefs::inMemory();
}

TEST(PlayerPrefs, ValuesKeepTheirKindAndSurviveReopening) {
  TempDir dir;
  std::string path = dir.file("prefs.db");
  {
    auto prefs = open(path);
    ASSERT_TRUE(prefs->setInt("count", -7));
    ASSERT_TRUE(prefs->setFloat("volume", 0.1f));
    ASSERT_TRUE(prefs->setString("Loc Language", "Chinese (Traditional)"));
    ASSERT_TRUE(prefs->setString("名字", "小明"));
    ASSERT_TRUE(prefs->setString("gone", "soon"));
    ASSERT_TRUE(prefs->setInt("count", 3));  // a second write replaces the first
    ASSERT_TRUE(prefs->deleteKey("gone"));
  }
  auto prefs = open(path);
  EXPECT_EQ(prefs->getInt("count"), 3);
  EXPECT_EQ(prefs->getFloat("volume"), 0.1f);
  EXPECT_EQ(prefs->getString("Loc Language"), "Chinese (Traditional)");
  EXPECT_EQ(prefs->getString("名字"), "小明");
  EXPECT_FALSE(prefs->hasKey("gone"));
  // A value read as another kind is no value; the fallback stands in.
  EXPECT_EQ(prefs->getString("count"), std::nullopt);
  EXPECT_EQ(prefs->getInt("volume", 9), 9);
  EXPECT_EQ(prefs->getFloat("Loc Language", 0.5f), 0.5f);
}

// After a save, the main file alone holds the values: a copy of it taken while the store is
// still open, without its write-ahead log, reads them back.
TEST(PlayerPrefs, ASaveLeavesTheValuesInTheMainFile) {
  TempDir dir, copyDir;
  std::string path = dir.file("prefs.db"), copy = copyDir.file("prefs.db");
  auto prefs = open(path);
  ASSERT_TRUE(prefs->setInt("count", 42));
  ASSERT_TRUE(prefs->setString("Loc Language", "Chinese"));
  ASSERT_TRUE(prefs->save());
  std::filesystem::copy_file(path, copy);
  auto copied = open(copy);
  EXPECT_EQ(copied->getInt("count"), 42);
  EXPECT_EQ(copied->getString("Loc Language"), "Chinese");
}

TEST(PlayerPrefs, KeysAndValuesAreDataNotSql) {
  auto prefs = PlayerPrefs::inMemory();
  const std::string hostile = "x'); DROP TABLE prefs; --";
  ASSERT_TRUE(prefs->setString(hostile, hostile));
  ASSERT_TRUE(prefs->setString("plain", "kept"));
  EXPECT_EQ(prefs->getString(hostile), hostile);
  EXPECT_EQ(prefs->getString("plain"), "kept");
  EXPECT_FALSE(prefs->hasKey("x"));
}

// Text is stored as bytes: empty text (also a view without data), zero bytes and invalid
// UTF-8 read back as written, under keys of the same kinds.
TEST(PlayerPrefs, AnyTextReadsBackAsWritten) {
  auto prefs = PlayerPrefs::inMemory();
  using namespace std::string_view_literals;
  const std::string_view texts[] = {std::string_view(), ""sv, "a\0b"sv, "\xff\xfe(\xe4\xbd"sv};
  for (std::string_view text : texts) {
    SCOPED_TRACE(::testing::PrintToString(std::string(text)));
    ASSERT_TRUE(prefs->setString(text, text));
    EXPECT_EQ(prefs->getString(text), std::string(text));
  }
}

TEST(PlayerPrefs, AValueItCannotHoldIsRefusedAndTheOldValueStays) {
  auto prefs = PlayerPrefs::inMemory();
  ASSERT_TRUE(prefs->setFloat("volume", 0.5f));
  auto r = prefs->setFloat("volume", std::nanf(""));
  EXPECT_FALSE(r);
  EXPECT_NE(r.error().find("not a number"), std::string::npos);
  EXPECT_EQ(prefs->getFloat("volume"), 0.5f);
  // Text beyond the 8 MiB a value may hold is refused as it is bound.
  ASSERT_TRUE(prefs->setString("name", "kept"));
  auto huge = prefs->setString("name", std::string((8 << 20) + 1, 'x'));
  EXPECT_FALSE(huge);
  EXPECT_EQ(huge.error(), "Player settings: string or blob too big");
  EXPECT_EQ(prefs->getString("name"), "kept");
}

// Makes a database of another program at `path`.
void writeForeignDatabase(const std::string& path) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_exec(
      db, "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1)",
      nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

// Makes a settings store at `path` and overwrites its second page with noise.
void writeDamagedStore(const std::string& path) {
  {
    auto prefs = PlayerPrefs::openFile(path);
    for (int i = 0; i < 200; ++i)
      (void)(*prefs)->setString("key" + std::to_string(i), std::string(100, 'x'));
    (void)(*prefs)->save();
  }
  std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp(4096 + 16);
  f << std::string(2000, '\x5a');
}

// Makes a settings store at `path` holding one value, then runs `sql` on it as another
// program would.
std::function<void(const std::string&)> storeAlteredBy(std::string sql) {
  return [sql](const std::string& path) {
    { (void)(*PlayerPrefs::openFile(path))->setString("key1", "x"); }
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    char* error = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
  };
}

// A store that never reached its last bytes on disk: a checkpointed store whose main file
// loses `cut` bytes at its end.
std::function<void(const std::string&)> storeCutBy(size_t cut) {
  return [cut](const std::string& path) {
    {
      auto prefs = std::move(*PlayerPrefs::openFile(path));
      (void)prefs->setString("key1", std::string(20000, 'v'));
      (void)prefs->save();
    }
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - cut);
  };
}

// A power cut after the settings reached the write-ahead log but before the main file got
// its first page: the log is the only copy of the settings.
void writeEmptyMainFileBesideALog(const std::string& path) {
  std::string log;
  {
    auto prefs = std::move(*PlayerPrefs::openFile(path));
    (void)prefs->setString("key1", "only in the log");
    log = readFile(path + "-wal");
  }
  std::ofstream(path, std::ios::binary | std::ios::trunc);
  std::ofstream(path + "-wal", std::ios::binary) << log;
}

TEST(PlayerPrefs, AnUnreadableFileIsKeptAsideAndANewStoreTakesItsPlace) {
  struct Case {
    const char* what;
    std::function<void(const std::string&)> make;
    const char* reason;
  };
  const Case cases[] = {
      {"text",
       [](const std::string& p) {
         std::ofstream(p) << "Loc Language=English\n" << std::string(600, '#');
       },
       "file is not a database"},
      {"another program's database", writeForeignDatabase, "it is not a settings store"},
      {"a damaged store", writeDamagedStore, "it is damaged"},
      // SQL kept in the file would run when the store is used: an endless trigger would
      // hang every start.
      {"a trigger",
       storeAlteredBy("CREATE TRIGGER spin AFTER INSERT ON prefs BEGIN SELECT count(*) FROM "
                      "(WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) "
                      "SELECT x FROM c); END"),
       "it is not a settings store: it holds a trigger"},
      {"a view", storeAlteredBy("CREATE VIEW v AS SELECT * FROM prefs"), "holds a view"},
      {"an index", storeAlteredBy("CREATE INDEX byValue ON prefs (value)"), "holds an index"},
      {"a virtual table in the settings table's place",
       storeAlteredBy("DROP TABLE prefs; CREATE VIRTUAL TABLE prefs USING fts5(key, value)"),
       "its table \"prefs\" is missing or not as this game makes it"},
      {"a settings table of another make",
       storeAlteredBy("DROP TABLE prefs; CREATE TABLE prefs (key TEXT PRIMARY KEY, value "
                      "DEFAULT (zeroblob(1000000)))"),
       "its table \"prefs\" is missing"},
      {"a main file cut inside its last page", storeCutBy(2060),
       "it is damaged: its file is cut inside a page"},
      {"a main file short of its last page", storeCutBy(4096),
       "it is damaged: its file is shorter than the"},
      {"an empty main file beside a log", writeEmptyMainFileBesideALog,
       "it is damaged: its main file is empty beside a write-ahead log that holds data"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    std::string path = dir.file("prefs.db");
    c.make(path);
    std::string before = readFile(path);
    std::string logBefore = readFile(path + "-wal");
    dir.write("prefs.db.unreadable", "an earlier one");  // never overwritten

    std::string notice;
    auto prefs = open(path, &notice);
    EXPECT_NE(notice.find(c.reason), std::string::npos) << notice;
    EXPECT_NE(notice.find("kept as " + path + ".unreadable-2"), std::string::npos) << notice;
    EXPECT_EQ(readFile(path + ".unreadable-2"), before);
    EXPECT_EQ(readFile(path + ".unreadable-2-wal"), logBefore);  // the log goes with it
    EXPECT_EQ(readFile(path + ".unreadable"), "an earlier one");
    EXPECT_FALSE(prefs->hasKey("key1"));
    ASSERT_TRUE(prefs->setString("Loc Language", "English"));
    prefs.reset();
    notice.clear();
    EXPECT_EQ(open(path, &notice)->getString("Loc Language"), "English");
    EXPECT_EQ(notice, "");
  }
}

TEST(PlayerPrefs, AFolderThatCannotHoldAStoreIsAnError) {
  TempDir dir;
  auto prefs = PlayerPrefs::openFile(dir.file("missing/prefs.db"));
  ASSERT_FALSE(prefs);
  EXPECT_NE(prefs.error().find("missing/prefs.db"), std::string::npos);
}

TEST(PlayerPrefs, AKilledWriterLeavesOldOrNewValuesInAReadableStore) {
  TempDir dir;
  const int writes = 300;
  auto whole = timePrefsWriter(dir.file("timing.db"), writes);
  std::mt19937 random(7);
  for (int trial = 0; trial < 5; ++trial) {
    SCOPED_TRACE(trial);
    std::string path = dir.file("prefs" + std::to_string(trial) + ".db");
    std::uniform_int_distribution<long> moment(0, whole.count());
    auto outcome = killWriter(path, writes, std::chrono::microseconds(moment(random)));
    EXPECT_FALSE(outcome.damaged);
    EXPECT_EQ(outcome.foreignValues, 0);
  }
}

}  // namespace
}  // namespace adv::testing
