#include "platform/settings_store/player_prefs.h"

#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "platform/settings_store/guarded_sqlite.h"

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

std::string sqliteMessage(sqlite3* db, int rc) {
  return db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
}

bool meansUnreadable(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

}  // namespace

// A prepared statement, finalised when it goes.
class PlayerPrefs::Statement {
 public:
  Statement(sqlite3* db, std::string_view sql) : db_(db) {
    rc_ = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool prepared() const { return rc_ == SQLITE_OK && stmt_; }
  int rc() const { return rc_; }
  // An empty view may have no data at all, which SQLite would bind as null: empty text is
  // bound from a real (empty) string instead.
  int bindText(int index, std::string_view text) {
    return sqlite3_bind_text(stmt_, index, text.empty() ? "" : text.data(),
                             static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  int bindInt(int index, int value) { return sqlite3_bind_int(stmt_, index, value); }
  int bindDouble(int index, double value) { return sqlite3_bind_double(stmt_, index, value); }
  int step() { return rc_ = sqlite3_step(stmt_); }
  int columnType(int i) const { return sqlite3_column_type(stmt_, i); }
  sqlite3_int64 columnInt(int i) const { return sqlite3_column_int64(stmt_, i); }
  double columnDouble(int i) const { return sqlite3_column_double(stmt_, i); }
  std::string columnText(int i) const {
    auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
    return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(stmt_, i))) : "";
  }
  std::string message() const { return sqliteMessage(db_, rc_); }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
  int rc_;
};

namespace {

// Runs a statement that returns one text or number; its first column as text.
Result<std::string> pragmaText(sqlite3* db, std::string_view sql, int* rcOut = nullptr) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr);
  std::string text;
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
      auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
      text = p ? p : "";
      rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
      rc = SQLITE_OK;
    }
  }
  std::string message = rc == SQLITE_OK ? "" : sqliteMessage(db, rc);
  sqlite3_finalize(stmt);
  if (rcOut) *rcOut = rc;
  if (rc != SQLITE_OK) return fail(message);
  return text;
}

Result<void> execute(sqlite3* db, const char* sql, int* rcOut = nullptr) {
  char* error = nullptr;
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
  if (rcOut) *rcOut = rc;
  if (rc == SQLITE_OK) return {};
  std::string message = error ? error : sqlite3_errstr(rc);
  sqlite3_free(error);
  return fail(message);
}

// Checks and prepares an open file: a new, empty database becomes a store; a store is
// checked for damage; anything else is unreadable.
std::optional<OpenFailure> prepareFile(sqlite3* db) {
  int rc = SQLITE_OK;
  auto unreadableOrFatal = [&](const std::string& what, const std::string& message) {
    return OpenFailure{meansUnreadable(rc), what + message};
  };
  auto appId = pragmaText(db, "PRAGMA application_id", &rc);
  if (!appId) return unreadableOrFatal("", appId.error());
  auto tables = pragmaText(db, "SELECT count(*) FROM sqlite_schema", &rc);
  if (!tables) return unreadableOrFatal("", tables.error());

  if (*appId == "0" && *tables == "0") {
    auto mode = pragmaText(db, "PRAGMA journal_mode=WAL", &rc);
    if (!mode) return unreadableOrFatal("", mode.error());
    if (*mode != "wal") return OpenFailure{false, "cannot use a write-ahead log here"};
    std::string create = std::string("BEGIN IMMEDIATE; ") + kCreateTable +
                         "; PRAGMA application_id=" + std::to_string(kApplicationId) +
                         "; PRAGMA user_version=1; COMMIT";
    if (auto r = execute(db, create.c_str(), &rc); !r) return unreadableOrFatal("", r.error());
    return std::nullopt;
  }
  if (*appId != std::to_string(kApplicationId))
    return OpenFailure{true, "it is not a settings store"};
  auto check = pragmaText(db, "PRAGMA quick_check", &rc);
  if (!check) return unreadableOrFatal("it is damaged: ", check.error());
  if (*check != "ok") return OpenFailure{true, "it is damaged: " + *check};
  // SQL of the file's own (a trigger, a view, a virtual table in the settings table's place)
  // would run when the store is used: only the schema the engine makes is accepted.
  auto mismatch = schemaMismatch(db, kSchema);
  if (!mismatch) return OpenFailure{true, "it is damaged: " + mismatch.error()};
  if (*mismatch) return OpenFailure{true, "it is not a settings store: " + **mismatch};
  auto mode = pragmaText(db, "PRAGMA journal_mode=WAL", &rc);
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
  (void)execute(db, "PRAGMA synchronous=NORMAL");
  return std::move(*guarded);
}

// Renames `path` and its companions to the first free "PATH.unreadable" name; returns it.
Result<std::string> putAside(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  auto taken = [&](const std::string& name) {
    return fs::exists(name, ec) || fs::exists(name + "-wal", ec) || fs::exists(name + "-shm", ec);
  };
  std::string aside = path + ".unreadable";
  for (int n = 2; taken(aside); ++n) {
    if (n > 1000) return fail("no free name to keep it aside");
    aside = path + ".unreadable-" + std::to_string(n);
  }
  fs::rename(path, aside, ec);
  if (ec) return fail("it could not be moved aside: " + ec.message());
  for (const char* companion : {"-wal", "-shm"})
    if (fs::exists(path + companion, ec)) fs::rename(path + companion, aside + companion, ec);
  return aside;
}

}  // namespace

PlayerPrefs::PlayerPrefs(std::unique_ptr<GuardedSqlite> connection, std::string path)
    : connection_(std::move(connection)), db_(connection_->db()), path_(std::move(path)) {}

PlayerPrefs::~PlayerPrefs() = default;

std::unique_ptr<PlayerPrefs> PlayerPrefs::inMemory() {
  auto guarded = GuardedSqlite::open(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  if (!guarded) std::abort();  // only when SQLite has no memory at all
  (void)execute((*guarded)->db(), kCreateTable);
  return std::unique_ptr<PlayerPrefs>(new PlayerPrefs(std::move(*guarded), ""));
}

Result<std::unique_ptr<PlayerPrefs>> PlayerPrefs::openFile(const std::string& path,
                                                           std::string* notice) {
  OpenFailure failure;
  auto db = openDatabase(path, failure);
  if (!db && failure.unreadable) {
    auto aside = putAside(path);
    if (!aside) return fail(path + ": " + failure.reason + "; " + aside.error());
    if (notice)
      *notice = "Player settings: " + path + " was not used (" + failure.reason +
                "); it is kept as " + *aside + " and the game starts with default settings";
    db = openDatabase(path, failure);
  }
  if (!db) return fail(path + ": " + failure.reason);
  return std::unique_ptr<PlayerPrefs>(new PlayerPrefs(std::move(*db), path));
}

std::unique_ptr<PlayerPrefs::Statement> PlayerPrefs::lookup(std::string_view key) const {
  auto s = std::make_unique<Statement>(db_, "SELECT value FROM prefs WHERE key = ?1");
  if (!s->prepared() || s->bindText(1, key) != SQLITE_OK || s->step() != SQLITE_ROW) return nullptr;
  return s;
}

bool PlayerPrefs::hasKey(std::string_view key) const {
  return lookup(key) != nullptr;
}

std::optional<int> PlayerPrefs::getInt(std::string_view key) const {
  auto s = lookup(key);
  if (!s || s->columnType(0) != SQLITE_INTEGER) return std::nullopt;
  sqlite3_int64 v = s->columnInt(0);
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
                                const std::function<int(Statement&)>& bindValue) {
  // One statement in autocommit mode: a transaction of its own.
  Statement s(db_,
              "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
              "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
  if (!s.prepared()) return fail("Player settings: " + s.message());
  if (s.bindText(1, key) != SQLITE_OK || bindValue(s) != SQLITE_OK)
    return fail("Player settings: " + std::string(sqlite3_errmsg(db_)));
  if (s.step() != SQLITE_DONE)
    return fail("Player settings: cannot store \"" + std::string(key) + "\": " + s.message());
  return {};
}

Result<void> PlayerPrefs::setInt(std::string_view key, int value) {
  return write(key, [&](Statement& s) { return s.bindInt(2, value); });
}

Result<void> PlayerPrefs::setFloat(std::string_view key, float value) {
  // SQLite stores NaN as null, which would read back as no value at all.
  if (std::isnan(value))
    return fail("Player settings: cannot store \"" + std::string(key) + "\": not a number");
  return write(key, [&](Statement& s) { return s.bindDouble(2, value); });
}

Result<void> PlayerPrefs::setString(std::string_view key, std::string_view value) {
  return write(key, [&](Statement& s) { return s.bindText(2, value); });
}

Result<void> PlayerPrefs::deleteKey(std::string_view key) {
  Statement s(db_, "DELETE FROM prefs WHERE key = ?1");
  if (!s.prepared() || s.bindText(1, key) != SQLITE_OK || s.step() != SQLITE_DONE)
    return fail("Player settings: cannot delete \"" + std::string(key) + "\": " + s.message());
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
  auto r = execute(db_, std::string(sql).c_str());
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
