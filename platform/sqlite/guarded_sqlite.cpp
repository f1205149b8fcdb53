/*
 * Opens SQLite connections with protective settings and a step limit for each statement. open
 * either returns a fully configured connection or closes it and reports an error. Two callbacks
 * then share the object's counter: the trace callback zeroes it when a statement starts, and the
 * progress callback raises it and interrupts once the budget is passed.
 */
#include "platform/sqlite/guarded_sqlite.h"

#include <sqlite3.h>

#include <cstring>

namespace adv {
namespace {

// The progress handler runs after every this many virtual-machine steps.
constexpr int kStepsPerProgressCall = 1000;

}  // namespace

Result<std::unique_ptr<GuardedSqlite>> GuardedSqlite::open(const std::string& path, int flags,
                                                           const SqliteLimits& limits) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite can hand back a handle even when opening fails; its message is copied before the
    // close frees it.
    std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    return fail(message);
  }
  const int off[] = {SQLITE_DBCONFIG_TRUSTED_SCHEMA, SQLITE_DBCONFIG_ENABLE_TRIGGER,
                     SQLITE_DBCONFIG_ENABLE_VIEW, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION};
  bool guarded = sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr) == SQLITE_OK;
  for (int option : off)
    guarded = guarded && sqlite3_db_config(db, option, 0, nullptr) == SQLITE_OK;
  if (!guarded) {
    sqlite3_close(db);
    return fail("this SQLite cannot guard a database (defensive mode or trusted schema)");
  }
  sqlite3_limit(db, SQLITE_LIMIT_LENGTH, limits.maxValueBytes);
  sqlite3_limit(db, SQLITE_LIMIT_SQL_LENGTH, limits.maxSqlBytes);
  sqlite3_limit(db, SQLITE_LIMIT_ATTACHED, 0);
  // The step limit is rounded up to whole progress calls: 1500 steps become (1500 + 999) / 1000 =
  // 2.
  auto guard = std::unique_ptr<GuardedSqlite>(new GuardedSqlite(
      db, (limits.maxStepsPerStatement + kStepsPerProgressCall - 1) / kStepsPerProgressCall));
  // Both callbacks keep the object's raw address, which stays valid when the unique_ptr is moved.
  sqlite3_progress_handler(db, kStepsPerProgressCall, &GuardedSqlite::onProgress, guard.get());
  sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &GuardedSqlite::onTrace, guard.get());
  return guard;
}

// Statements must be finalized before this, since sqlite3_close refuses to close a connection that
// still has some.
GuardedSqlite::~GuardedSqlite() {
  sqlite3_close(db_);
}

int GuardedSqlite::onProgress(void* self) {
  auto* guard = static_cast<GuardedSqlite*>(self);
  // With a budget of 2, the third call interrupts.
  return ++guard->calls_ > guard->budget_ ? 1 : 0;
}

// A statement that starts gets a whole budget; the start of a trigger's program within it
// (its text begins with "--") does not.
int GuardedSqlite::onTrace(unsigned type, void* self, void*, void* sql) {
  auto* text = static_cast<const char*>(sql);
  if (type == SQLITE_TRACE_STMT && !(text && std::strncmp(text, "--", 2) == 0))
    static_cast<GuardedSqlite*>(self)->calls_ = 0;
  return 0;
}

}  // namespace adv
