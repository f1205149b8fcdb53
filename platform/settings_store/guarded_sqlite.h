#pragma once
// A SQLite connection for a database file that comes from outside the game team: players
// edit, copy and share their stores, so a file may hold SQL of its own (triggers, views,
// virtual tables), huge values, or a page cut short by a power cut.
//
// GuardedSqlite opens a connection with guards on from the start:
//   - defensive mode: no statement can write the schema table or damage the file on purpose;
//   - trusted_schema off and triggers and views off: SQL kept in the file runs nothing;
//   - a cap on the length of any text, blob or row (`maxValueBytes`);
//   - a budget of virtual-machine steps for each statement (`maxStepsPerStatement`): a
//     statement that goes beyond it stops with SQLITE_INTERRUPT instead of running on.
// Its owner then checks the file's schema against the one it creates (`schemaMismatch`)
// before reading anything from it.
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/core/result.h"

struct sqlite3;

namespace adv {

struct SqliteLimits {
  int maxValueBytes = 8 << 20;
  long long maxStepsPerStatement = 10'000'000;
};

class GuardedSqlite {
 public:
  // Opens `path` (":memory:" for a database in memory) with sqlite3_open_v2's `flags`.
  static Result<std::unique_ptr<GuardedSqlite>> open(const std::string& path, int flags,
                                                     const SqliteLimits& limits = {});
  ~GuardedSqlite();
  GuardedSqlite(const GuardedSqlite&) = delete;
  GuardedSqlite& operator=(const GuardedSqlite&) = delete;

  sqlite3* db() const { return db_; }

 private:
  GuardedSqlite(sqlite3* db, long long budget) : db_(db), budget_(budget) {}
  static int onProgress(void* self);
  static int onTrace(unsigned type, void* self, void* statement, void* sql);

  sqlite3* db_;
  long long budget_;  // progress calls allowed per statement
  long long calls_ = 0;
};

// One row of the schema table as its owner creates it: the statement as SQLite keeps it
// ("CREATE TABLE name (...)", without IF NOT EXISTS).
struct SchemaEntry {
  const char* type;  // "table", "index"
  const char* name;
  const char* sql;  // nullptr for an index SQLite makes itself
};

// Why the database's schema is not exactly `expected` (a row missing, changed or added, in
// words that quote nothing from the file), or nothing when it is.
Result<std::optional<std::string>> schemaMismatch(sqlite3* db,
                                                  std::span<const SchemaEntry> expected);

// Why the database file at `path` cannot be a whole database before SQLite opens it, or
// nothing: a main file shorter than the pages its header counts, or cut inside a page
// (SQLite would read the missing bytes as zeros), or an empty main file beside a write-ahead
// log that holds data (SQLite would start an empty database and delete the log).
std::optional<std::string> incompleteFile(const std::string& path);

}  // namespace adv
