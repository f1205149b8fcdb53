/*
 * Checks a SQLite-backed store of save slots against real files in temporary directories: ordinary
 * writes and reads, a write too big for its limit, and files altered from outside. The tests that
 * alter a file first let the store go out of scope, then change the file through a separate SQLite
 * connection or as raw bytes, and open it again. Damage to one row comes to light when that slot
 * is read, as an error. A file that is no store of this kind, or is broken below its rows, is
 * reported at opening through the notices list instead.
 */
#include "platform/saves/slot_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "tests/temp_dir.h"

namespace adv::testing {
namespace {

// Only the slot, state and game vary; the rest is fixed, so a test can rebuild the expected value,
// as with `record("", "").picture`. The picture's 8 bytes are 2 x 1 pixels at 4 bytes each.
SlotRecord record(std::string slot, std::string state, std::string game = "demo") {
  SlotRecord r;
  r.slot = std::move(slot);
  r.game = std::move(game);
  r.format = 1;
  r.contentVersion = 2;
  r.savedAt = "2000-01-01 00:00:10";
  r.playTime = 10.5;
  r.scene = "room";
  r.pictureWidth = 2;
  r.pictureHeight = 1;
  r.picture = {1, 2, 3, 4, 5, 6, 7, 8};
  r.state = std::move(state);
  return r;
}

// A failed open is recorded as a test failure, and an in-memory store is returned so that the
// caller still has an object to call instead of a null pointer.
std::unique_ptr<SlotStore> open(const std::string& path,
                                std::vector<std::string>* notices = nullptr,
                                SlotStoreOptions options = {}) {
  auto store = SlotStore::openFile(path, notices, options);
  EXPECT_TRUE(store) << store.error();
  return store ? std::move(*store) : SlotStore::inMemory();
}

// Runs SQL over a connection of its own, past the store's checks. The ASSERT leaves only this
// function, so a calling test goes on after a failed open.
void execute(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
      << (error ? error : "");
  // On success `error` is still null, which sqlite3_free accepts.
  sqlite3_free(error);
  sqlite3_close(db);
}

TEST(SlotStore, SlotsSurviveReopeningAndTheNewestComesFirst) {
  TempDir dir;
  std::string path = dir.file("saves.db");
  {
    auto store = open(path);
    ASSERT_TRUE(store->write(record("2", "{\"a\":2}")));
    ASSERT_TRUE(store->write(record("1", "{\"a\":1}")));
    ASSERT_TRUE(store->write(record("2", "{\"a\":3}")));  // a slot written again is the newest
  }
  auto store = open(path);
  // All records carry the same `savedAt`, so the order can only come from the order of writing: 2,
  // 1, then 2 again lists 2 before 1.
  auto slots = store->list();
  ASSERT_EQ(slots.size(), 2u);
  EXPECT_EQ(slots[0].slot, "2");
  EXPECT_EQ(slots[1].slot, "1");
  EXPECT_TRUE(slots[0].state.empty());  // listings leave the state out
  auto two = store->read("2");
  // A read has two layers: the outer one is false on an error, the inner one is empty when the
  // slot holds nothing. Slot 3 below, never written, is thus a success with no record.
  ASSERT_TRUE(two && *two);
  EXPECT_EQ((*two)->state, "{\"a\":3}");
  EXPECT_EQ((*two)->picture, record("", "").picture);
  EXPECT_EQ((*two)->playTime, 10.5);
  auto empty = store->read("3");
  ASSERT_TRUE(empty);
  EXPECT_FALSE(*empty);
}

// Each kind of damage to one row: that slot is set aside with a message, the others read.
TEST(SlotStore, ADamagedSlotIsSetAsideAndTheOthersStay) {
  // SQLite's column types decide which check catches a change. 'soon' cannot become a number, so
  // it stays text in a REAL column and is the wrong kind. The 7 put into the TEXT column `game` is
  // converted to '7', a proper text, so only the checksum gives it away.
  const std::vector<std::pair<std::string, std::string>> damage = {
      {"UPDATE slots SET state = '{\"a\":9}' WHERE slot = '2'", "does not match its checksum"},
      {"UPDATE slots SET picture = x'0102' WHERE slot = '2'", "does not match its checksum"},
      {"UPDATE slots SET play_time = 'soon' WHERE slot = '2'", "wrong kind"},
      {"UPDATE slots SET game = 7 WHERE slot = '2'", "does not match its checksum"},
      {"UPDATE slots SET picture_width = 'wide' WHERE slot = '2'", "wrong kind"},
  };
  for (auto& [sql, reason] : damage) {
    TempDir dir;
    std::string path = dir.file("saves.db");
    {
      auto store = open(path);
      for (std::string s : {"1", "2", "3"})
        ASSERT_TRUE(store->write(record(s, "{\"s\":" + s + "}")));
    }
    execute(path, sql);
    auto store = open(path);
    // This first read both reports the damage and moves the row away, which is why the same read
    // further down finds an empty slot and no error.
    auto two = store->read("2");
    ASSERT_FALSE(two) << sql;
    EXPECT_NE(two.error().find(reason), std::string::npos) << two.error();
    EXPECT_NE(two.error().find("set aside"), std::string::npos) << two.error();
    EXPECT_EQ(store->setAsideCount(), 1);
    for (std::string s : {"1", "3"}) {
      auto other = store->read(s);
      ASSERT_TRUE(other && *other) << sql;
      EXPECT_EQ((*other)->state, "{\"s\":" + s + "}");
    }
    auto again = store->read("2");  // set aside: the slot is now empty
    ASSERT_TRUE(again);
    EXPECT_FALSE(*again);
  }
}

TEST(SlotStore, AFullDiskFailsTheSaveAndTheSlotKeepsWhatItHeld) {
  TempDir dir;
  std::string path = dir.file("saves.db");
  auto store = open(path, nullptr, {256 * 1024});
  ASSERT_TRUE(store->write(record("1", "{\"small\":true}")));
  ASSERT_TRUE(store->write(record("2", "{\"other\":true}")));
  // The state is 600 KiB against a limit of 256 KiB for the store, so it cannot fit. It goes to a
  // slot that already holds something, to show that a failed overwrite leaves the old record in
  // place.
  auto big = store->write(record("1", "\"" + std::string(600 * 1024, 'x') + "\""));
  ASSERT_FALSE(big);
  EXPECT_NE(big.error().find("the disk is full"), std::string::npos) << big.error();
  EXPECT_NE(big.error().find("keeps what it held"), std::string::npos) << big.error();
  for (auto [slot, state] : {std::pair{"1", "{\"small\":true}"}, {"2", "{\"other\":true}"}}) {
    auto kept = store->read(slot);
    ASSERT_TRUE(kept && *kept);
    EXPECT_EQ((*kept)->state, state);
  }
}

// Files that are not a saves store of this engine are kept aside, never used or deleted.
TEST(SlotStore, FilesThatAreNotAStoreArePutAside) {
  struct Case {
    std::string what;
    std::function<void(const std::string&)> make;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"not a database", [](const std::string& p) { std::ofstream(p) << "hello, not SQLite"; },
       "not a database"},
      {"another program's database",
       [](const std::string& p) { execute(p, "CREATE TABLE notes (t TEXT)"); },
       "not a saves store"},
      {"a store with a trigger added",
       [](const std::string& p) {
         { SlotStore::openFile(p).value(); }
         // The store opened on the line above is a temporary, already closed here, so the trigger
         // is the only thing that sets this file apart. Left in place, it would empty the table
         // after each insert.
         execute(p,
                 "CREATE TRIGGER t AFTER "
                 "INSERT ON slots BEGIN DELETE FROM slots; END");
       },
       "does not make"},
  };
  for (auto& c : cases) {
    TempDir dir;
    std::string path = dir.file("saves.db");
    c.make(path);
    std::vector<std::string> notices;
    auto store = open(path, &notices);
    ASSERT_EQ(notices.size(), 1u) << c.what;
    EXPECT_NE(notices[0].find(c.reason), std::string::npos) << notices[0];
    EXPECT_NE(notices[0].find(path + ".unreadable"), std::string::npos) << notices[0];
    EXPECT_TRUE(std::filesystem::exists(path + ".unreadable")) << c.what;
    // The original path now holds a fresh store that takes writes.
    EXPECT_TRUE(store->write(record("1", "{}"))) << c.what;
  }
}

// A store as earlier builds made it (each table created "IF NOT EXISTS") is this build's store.
TEST(SlotStore, AStoreMadeByAnEarlierBuildOpensAsItIs) {
  TempDir dir;
  std::string path = dir.file("saves.db");
  // The journal mode comes before BEGIN because SQLite cannot switch to WAL inside a transaction.
  execute(path,
          "PRAGMA journal_mode=WAL; BEGIN IMMEDIATE; "
          "CREATE TABLE IF NOT EXISTS slots (slot TEXT PRIMARY KEY NOT NULL, game TEXT NOT NULL, "
          "format INTEGER NOT NULL, content_version INTEGER NOT NULL, sequence INTEGER NOT NULL, "
          "saved_at TEXT NOT NULL, play_time REAL NOT NULL, scene TEXT NOT NULL, "
          "picture_width INTEGER NOT NULL, picture_height INTEGER NOT NULL, picture BLOB NOT NULL, "
          "state TEXT NOT NULL, checksum INTEGER NOT NULL) WITHOUT ROWID; "
          "CREATE TABLE IF NOT EXISTS set_aside (id INTEGER PRIMARY KEY, slot TEXT, reason TEXT, "
          "game TEXT, format, content_version, sequence, saved_at, play_time, scene, "
          "picture_width, picture_height, picture, state, checksum); "
          "PRAGMA application_id=1094997587; PRAGMA user_version=1; COMMIT");
  // Both openings add to this one list. A store replaced by a new one would still accept the
  // write, so the empty list is what shows that the file was taken as it is.
  std::vector<std::string> notices;
  {
    auto store = open(path, &notices);
    ASSERT_TRUE(store->write(record("1", "{\"kept\":true}")));
  }
  auto store = open(path, &notices);
  EXPECT_EQ(notices, std::vector<std::string>{});
  auto back = store->read("1");
  ASSERT_TRUE(back && *back);
  EXPECT_EQ((*back)->state, "{\"kept\":true}");
}

TEST(SlotStore, ValuesAreDataNotSql) {
  auto store = SlotStore::inMemory();
  // Pasted into a statement, this text would close the value, drop the table and comment out the
  // rest. It must come back unchanged in both fields.
  const std::string hostile = "x'); DROP TABLE slots; --";
  ASSERT_TRUE(store->write(record("1", hostile, hostile)));
  auto back = store->read("1");
  ASSERT_TRUE(back && *back);
  EXPECT_EQ((*back)->game, hostile);
  EXPECT_EQ((*back)->state, hostile);
}

}  // namespace
}  // namespace adv::testing

namespace adv::testing {
namespace {

// Damage below the rows (a page of the file overwritten): the slots that still read whole
// go into a new store, and the damaged file is kept aside.
TEST(SlotStore, AStoreDamagedBelowItsRowsKeepsTheSlotsThatReadWhole) {
  TempDir dir;
  std::string path = dir.file("saves.db");
  {
    auto store = open(path);
    for (std::string s : {"1", "2", "3"})
      ASSERT_TRUE(store->write(record(s, "\"" + std::string(60 * 1024, s[0]) + "\"")));
  }
  // The file's last pages hold slot 3's state: overwrite one of them.
  auto size = std::filesystem::file_size(path);
  {
    // Opening for both input and output keeps the existing contents; output alone would truncate
    // the file.
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    // Three 4096-byte pages before the end, so exactly one whole page is replaced.
    f.seekp(static_cast<std::streamoff>(size - 3 * 4096));
    std::string junk(4096, '\x5a');
    f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
  }
  std::vector<std::string> notices;
  auto store = open(path, &notices);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_NE(notices[0].find("it is damaged"), std::string::npos) << notices[0];
  EXPECT_NE(notices[0].find("2 slots that still read whole are kept"), std::string::npos)
      << notices[0];
  for (std::string s : {"1", "2"}) {
    auto kept = store->read(s);
    ASSERT_TRUE(kept && *kept) << s;
    EXPECT_EQ((*kept)->state, "\"" + std::string(60 * 1024, s[0]) + "\"");
  }
  // The lost slot was not carried into the new store, so it reads as empty, not as an error.
  auto lost = store->read("3");
  ASSERT_TRUE(lost);
  EXPECT_FALSE(*lost);
}

}  // namespace
}  // namespace adv::testing
