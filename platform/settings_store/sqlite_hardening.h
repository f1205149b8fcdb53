#pragma once
// Guards for an SQLite database file that the engine opens but does not trust: another
// program, a damaged disk or a hand-edited file may have put anything in it.
//   - defensive mode: SQL cannot write to the schema or corrupt the file on purpose;
//   - trusted_schema off: views, triggers and indexes in the file cannot call functions
//     with side effects;
//   - bounded lengths: one text or blob at most `maxValueBytes`, one statement at most
//     64 KiB of SQL;
//   - a progress handler that interrupts any statement running longer than its budget of
//     virtual-machine steps, so no statement on a crafted file runs unbounded;
//   - a schema check: the file may hold only the tables and indexes the engine makes.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/core/result.h"

struct sqlite3;

namespace adv {

struct HardeningLimits {
  int maxValueBytes = 16 * 1024 * 1024;
  // Virtual-machine steps one statement may take (counted in units of 1000).
  int64_t maxStepThousands = 200'000;
};

// Applies the guards above to an open connection (before its first statement reads the
// file's content).
void hardenConnection(sqlite3* db, const HardeningLimits& limits = {});

// Drops what hardenConnection keeps for the connection (call before closing it).
void forgetConnection(sqlite3* db);

// Resets the step budget of the connection (call before each statement or transaction
// that is allowed a full budget).
void resetStepBudget(sqlite3* db);

// An error naming the first schema entry that is not one of `tables` or an index of them
// (an index the engine makes for a primary key or a unique column, or one named in
// `indexes`); nothing for a schema of the engine's own.
Result<void> checkSchema(sqlite3* db, std::initializer_list<std::string_view> tables,
                         std::initializer_list<std::string_view> indexes = {});

}  // namespace adv
