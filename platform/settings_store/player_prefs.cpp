#include "platform/settings_store/player_prefs.h"

#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/sqlite/guarded_sqlite.h"
#include "platform/sqlite/sqlite_schema.h"
#include "platform/sqlite/sqlite_statement.h"
#include "platform/sqlite/store_file.h"

namespace adv {
namespace {

// Marks a database as a settings store of this engine ("ADVP").
constexpr int kApplicationId = 0x41445650;
constexpr int kBusyMilliseconds = 5000;

const char* kCreateTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
// A store's whole schema: the settings table (its key is its own index), nothing more.
const SchemaEntry kSchema[] = {{"table", "prefs", kCreateTable}};

// Why a file could not be used: it is unreadable as a store (put it aside and start anew),
// or the path itself cannot hold a store (give up).
struct OpenFailure {
  bool unreadable;
  std::string reason;
};

// Checks and prepares an open file: a new, empty database becomes a store; a store is
// checked for damage; anything else is unreadable.
std::optional<OpenFailure> prepareFile(sqlite3* db) {
  int rc = SQLITE_OK;
  auto unreadableOrFatal = [&](const std::string& what, const std::string& message) {
    return OpenFailure{meansUnreadable(rc), what + message};
  };
  auto appId = queryText(db, "PRAGMA application_id", &rc);
  if (!appId) return unreadableOrFatal("", appId.error());
  auto tables = queryText(db, "SELECT count(*) FROM sqlite_schema", &rc);
  if (!tables) return unreadableOrFatal("", tables.error());

  if (*appId == "0" && *tables == "0") {
    auto mode = queryText(db, "PRAGMA journal_mode=WAL", &rc);
    if (!mode) return unreadableOrFatal("", mode.error());
    if (*mode != "wal") return OpenFailure{false, "cannot use a write-ahead log here"};
    std::string create = std::string("BEGIN IMMEDIATE; ") + kCreateTable +
                         "; PRAGMA application_id=" + std::to_string(kApplicationId) +
                         "; PRAGMA user_version=1; COMMIT";
    if (auto r = execSql(db, create, &rc); !r) return unreadableOrFatal("", r.error());
    return std::nullopt;
  }
  if (*appId != std::to_string(kApplicationId))
    return OpenFailure{true, "it is not a settings store"};
  auto check = queryText(db, "PRAGMA quick_check", &rc);
  if (!check) return unreadableOrFatal("it is damaged: ", check.error());
  if (*check != "ok") return OpenFailure{true, "it is damaged: " + *check};
  // SQL of the file's own (a trigger, a view, a virtual table in the settings table's place)
  // would run when the store is used: only the schema the engine makes is accepted.
  auto mismatch = schemaMismatch(db, kSchema);
  if (!mismatch) return OpenFailure{true, "it is damaged: " + mismatch.error()};
  if (*mismatch) return OpenFailure{true, "it is not a settings store: " + **mismatch};
  auto mode = queryText(db, "PRAGMA journal_mode=WAL", &rc);
  if (!mode) return unreadableOrFatal("", mode.error());
  if (*mode != "wal") return OpenFailure{false, "cannot use a write-ahead log here"};
  return std::nullopt;
}

Result<std::unique_ptr<GuardedSqlite>> openDatabase(const std::string& path, OpenFailure& failure) {
  // A file left incomplete by a power cut would read as zeros where bytes are missing, or as
  // a new store that deletes the only copy of the settings: it is unreadable.
  if (auto incomplete = incompleteFile(path)) {
    failure = {true, "it is damaged: " + *incomplete};
    return fail(failure.reason);
  }
  auto guarded = GuardedSqlite::open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  if (!guarded) {
    failure = {false, guarded.error()};
    return fail(failure.reason);
  }
  sqlite3* db = (*guarded)->db();
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyMilliseconds);
  if (auto problem = prepareFile(db)) {
    failure = *problem;
    return fail(failure.reason);
  }
  // In WAL mode a commit is in the log file when the call returns, which a killed process
  // cannot undo; only a power cut may lose the latest commits, and never damages the file.
  (void)execSql(db, "PRAGMA synchronous=NORMAL");
  return std::move(*guarded);
}

}  // namespace

PlayerPrefs::PlayerPrefs(std::unique_ptr<GuardedSqlite> connection, std::string path)
    : connection_(std::move(connection)), db_(connection_->db()), path_(std::move(path)) {}

PlayerPrefs::~PlayerPrefs() = default;

std::unique_ptr<PlayerPrefs> PlayerPrefs::inMemory() {
  auto guarded = GuardedSqlite::open(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  if (!guarded) std::abort();  // only when SQLite has no memory at all
  (void)execSql((*guarded)->db(), kCreateTable);
  return std::unique_ptr<PlayerPrefs>(new PlayerPrefs(std::move(*guarded), ""));
}

Result<std::unique_ptr<PlayerPrefs>> PlayerPrefs::openFile(const std::string& path,
                                                           std::string* notice) {
  OpenFailure failure;
  auto db = openDatabase(path, failure);
  if (!db && failure.unreadable) {
    auto aside = putFileAside(path);
    if (!aside) return fail(path + ": " + failure.reason + "; " + aside.error());
    if (notice)
      *notice = "Player settings: " + path + " was not used (" + failure.reason +
                "); it is kept as " + *aside + " and the game starts with default settings";
    db = openDatabase(path, failure);
  }
  if (!db) return fail(path + ": " + failure.reason);
  return std::unique_ptr<PlayerPrefs>(new PlayerPrefs(std::move(*db), path));
}

std::unique_ptr<SqliteStatement> PlayerPrefs::lookup(std::string_view key) const {
  auto s = std::make_unique<SqliteStatement>(db_, "SELECT value FROM prefs WHERE key = ?1");
  s->bindText(1, key);
  if (s->step() != SQLITE_ROW) return nullptr;
  return s;
}

bool PlayerPrefs::hasKey(std::string_view key) const {
  return lookup(key) != nullptr;
}

std::optional<int> PlayerPrefs::getInt(std::string_view key) const {
  auto s = lookup(key);
  if (!s || s->columnType(0) != SQLITE_INTEGER) return std::nullopt;
  int64_t v = s->columnInt(0);
  if (v < INT_MIN || v > INT_MAX) return std::nullopt;
  return static_cast<int>(v);
}

std::optional<float> PlayerPrefs::getFloat(std::string_view key) const {
  auto s = lookup(key);
  if (!s || s->columnType(0) != SQLITE_FLOAT) return std::nullopt;
  return static_cast<float>(s->columnDouble(0));
}

std::optional<std::string> PlayerPrefs::getString(std::string_view key) const {
  auto s = lookup(key);
  if (!s || s->columnType(0) != SQLITE_TEXT) return std::nullopt;
  return s->columnText(0);
}

Result<void> PlayerPrefs::write(std::string_view key,
                                const std::function<void(SqliteStatement&)>& bindValue) {
  // One statement in autocommit mode: a transaction of its own.
  SqliteStatement s(db_,
                    "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                    "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
  s.bindText(1, key);
  bindValue(s);
  if (!s.ok()) return fail("Player settings: " + s.error());
  if (s.step() != SQLITE_DONE)
    return fail("Player settings: cannot store \"" + std::string(key) + "\": " + s.error());
  return {};
}

Result<void> PlayerPrefs::setInt(std::string_view key, int value) {
  return write(key, [&](SqliteStatement& s) { s.bindInt(2, value); });
}

Result<void> PlayerPrefs::setFloat(std::string_view key, float value) {
  // SQLite stores NaN as null, which would read back as no value at all.
  if (std::isnan(value))
    return fail("Player settings: cannot store \"" + std::string(key) + "\": not a number");
  return write(key, [&](SqliteStatement& s) { s.bindDouble(2, value); });
}

Result<void> PlayerPrefs::setString(std::string_view key, std::string_view value) {
  return write(key, [&](SqliteStatement& s) { s.bindText(2, value); });
}

Result<void> PlayerPrefs::deleteKey(std::string_view key) {
  SqliteStatement s(db_, "DELETE FROM prefs WHERE key = ?1");
  s.bindText(1, key);
  if (s.step() != SQLITE_DONE)
    return fail("Player settings: cannot delete \"" + std::string(key) + "\": " + s.error());
  return {};
}

Result<void> PlayerPrefs::deleteAll() {
  return exec("DELETE FROM prefs");
}

Result<void> PlayerPrefs::save() {
  if (path_.empty()) return {};
  return exec("PRAGMA wal_checkpoint(TRUNCATE)");
}

Result<void> PlayerPrefs::exec(std::string_view sql) {
  auto r = execSql(db_, std::string(sql));
  if (!r) return fail("Player settings: " + r.error());
  return {};
}

namespace {
std::unique_ptr<PlayerPrefs>& currentPrefs() {
  static std::unique_ptr<PlayerPrefs> prefs;
  return prefs;
}
}  // namespace

PlayerPrefs& playerPrefs() {
  auto& p = currentPrefs();
  if (!p) p = PlayerPrefs::inMemory();
  return *p;
}

std::unique_ptr<PlayerPrefs> installPlayerPrefs(std::unique_ptr<PlayerPrefs> prefs) {
  auto previous = std::move(currentPrefs());
  currentPrefs() = prefs ? std::move(prefs) : PlayerPrefs::inMemory();
  return previous;
}

}  // namespace adv
