// The guards of a connection to a database from outside: nothing runs unbounded, values are
// capped, and the schema cannot be written by a statement.
#include "platform/sqlite/guarded_sqlite.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace adv::testing {
namespace {

int run(sqlite3* db, const std::string& sql) {
  return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
}

TEST(GuardedSqlite, AStatementBeyondItsBudgetStopsAndTheNextGetsAWholeOne) {
  auto guarded = GuardedSqlite::open(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                     {.maxValueBytes = 1000, .maxStepsPerStatement = 100'000});
  ASSERT_TRUE(guarded) << guarded.error();
  sqlite3* db = (*guarded)->db();
  const std::string endless =
      "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT count(*) FROM c";
  EXPECT_EQ(run(db, endless), SQLITE_INTERRUPT);
  // Statements within the budget run whole, however many of them, one after another.
  const std::string counted =
      "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 3000) "
      "SELECT count(*) FROM c";
  for (int i = 0; i < 20; ++i) ASSERT_EQ(run(db, counted), SQLITE_OK) << i;
  EXPECT_EQ(run(db, endless), SQLITE_INTERRUPT);
}

TEST(GuardedSqlite, ValuesAndStatementsAreCappedAndTheSchemaCannotBeWritten) {
  auto guarded = GuardedSqlite::open(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                     {.maxValueBytes = 1000, .maxSqlBytes = 200});
  ASSERT_TRUE(guarded) << guarded.error();
  sqlite3* db = (*guarded)->db();
  ASSERT_EQ(run(db, "CREATE TABLE t (v)"), SQLITE_OK);
  EXPECT_EQ(run(db, "INSERT INTO t VALUES (zeroblob(900))"), SQLITE_OK);
  EXPECT_EQ(run(db, "INSERT INTO t VALUES (zeroblob(1001))"), SQLITE_TOOBIG);
  EXPECT_EQ(run(db, "INSERT INTO t VALUES ('" + std::string(200, 'x') + "')"), SQLITE_TOOBIG);
  EXPECT_NE(run(db, "PRAGMA writable_schema = ON; UPDATE sqlite_schema SET sql = 'x'"), SQLITE_OK);
}

}  // namespace
}  // namespace adv::testing
