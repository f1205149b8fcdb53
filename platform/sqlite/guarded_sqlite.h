#pragma once
// A SQLite connection for a database file that comes from outside the game team: players
// edit, copy and share their stores, so a file may hold SQL of its own (triggers, views,
// virtual tables), huge values, or a page cut short by a power cut.
//
// GuardedSqlite opens a connection with guards on from the start:
//   - defensive mode: no statement can write the schema table or damage the file on purpose;
//   - trusted_schema off and triggers and views off: SQL kept in the file runs nothing;
//   - a cap on the length of any text, blob or row (`maxValueBytes`) and of one statement's
//     SQL (`maxSqlBytes`), and no database attached beside it;
//   - a budget of virtual-machine steps for each statement (`maxStepsPerStatement`): a
//     statement that goes beyond it stops with SQLITE_INTERRUPT instead of running on.
// Its owner then checks the file's schema against the one it creates (sqlite_schema.h)
// before reading anything from it.
#include <memory>
#include <string>

#include "platform/core/result.h"

struct sqlite3;

namespace adv {

struct SqliteLimits {
  int maxValueBytes = 8 << 20;
  long long maxStepsPerStatement = 10'000'000;
  int maxSqlBytes = 64 * 1024;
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

}  // namespace adv
