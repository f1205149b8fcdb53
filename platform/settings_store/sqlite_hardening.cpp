/*
 * Puts limits on an already opened SQLite connection and checks what its file contains.
 * hardenConnection sets the switches and length caps, then gives the connection an entry in a
 * process-wide map that the progress handler counts down. That count spans statements until
 * resetStepBudget refills it, so callers refill before each piece of work. checkSchema refills it
 * itself, and forgetConnection must run before the connection closes.
 */
#include "platform/settings_store/sqlite_hardening.h"

#include <sqlite3.h>

#include <map>

namespace adv {
namespace {

struct Budget {
  int64_t left = 0;
  int64_t full = 0;
};

// Each connection's budget; the handler gets its entry (map entries keep their place).
// Never destroyed: stores held in statics close their connections at exit, after it.
std::map<sqlite3*, Budget>& budgets() {
  static auto* b = new std::map<sqlite3*, Budget>;
  return *b;
}

// Runs once per 1000 virtual-machine steps. With left = 2, the first two calls leave 1 and 0 and
// let the statement go on; the third reaches -1 and interrupts it. The count then stays negative,
// so later long statements are interrupted too until a reset.
int onProgress(void* arg) {
  auto* budget = static_cast<Budget*>(arg);
  return --budget->left < 0 ? 1 : 0;  // non-zero interrupts the statement
}

}  // namespace

void hardenConnection(sqlite3* db, const HardeningLimits& limits) {
  sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
  sqlite3_limit(db, SQLITE_LIMIT_LENGTH, limits.maxValueBytes);
  sqlite3_limit(db, SQLITE_LIMIT_SQL_LENGTH, 64 * 1024);
  sqlite3_limit(db, SQLITE_LIMIT_ATTACHED, 0);
  Budget& b = budgets()[db];
  b.full = b.left = limits.maxStepThousands;
  sqlite3_progress_handler(db, 1000, onProgress, &b);
}

// The handler is removed before the erase, because it holds a pointer into the map entry.
void forgetConnection(sqlite3* db) {
  sqlite3_progress_handler(db, 0, nullptr, nullptr);
  budgets().erase(db);
}

void resetStepBudget(sqlite3* db) {
  auto it = budgets().find(db);
  if (it != budgets().end()) it->second.left = it->second.full;
}

Result<void> checkSchema(sqlite3* db, std::initializer_list<std::string_view> tables,
                         std::initializer_list<std::string_view> indexes) {
  resetStepBudget(db);
  sqlite3_stmt* stmt = nullptr;
  const char* sql = "SELECT type, name, tbl_name FROM sqlite_schema";
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc != SQLITE_OK) return fail(sqlite3_errmsg(db));
  auto listed = [](std::initializer_list<std::string_view> list, std::string_view name) {
    for (auto n : list)
      if (n == name) return true;
    return false;
  };
  std::string problem;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    auto text = [&](int i) {
      // SQLite returns a null pointer for a NULL column, which std::string must not be given.
      auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
      return std::string(p ? p : "");
    };
    std::string type = text(0), name = text(1), table = text(2);
    // An index is judged by the table it belongs to as well as by its name. Tables SQLite adds
    // itself, such as sqlite_sequence, are refused unless listed.
    bool ours = (type == "table" && listed(tables, name)) ||
                (type == "index" && listed(tables, table) &&
                 (name.starts_with("sqlite_autoindex_") || listed(indexes, name)));
    if (!ours) {
      problem = "it holds a " + type + " \"" + name + "\" the engine does not make";
      break;
    }
  }
  // The message is copied before sqlite3_finalize, as later calls on the connection may overwrite
  // it.
  if (problem.empty() && rc != SQLITE_DONE && rc != SQLITE_ROW) problem = sqlite3_errmsg(db);
  sqlite3_finalize(stmt);
  if (!problem.empty()) return fail(problem);
  return {};
}

}  // namespace adv
