#pragma once
// A prepared SQLite statement, finalised when it goes, and the one-line runs built on it.
// Values reach SQLite only as bound parameters.
//
// A failure sticks: once preparing or a bind fails, later binds do nothing and step()
// returns that failure's code, so a caller binds every value and checks once.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/result.h"

struct sqlite3;
struct sqlite3_stmt;

namespace adv {

class SqliteStatement {
 public:
  SqliteStatement(sqlite3* db, std::string_view sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // Prepared, and no bind or step has failed.
  bool ok() const;
  // The first failure's code; SQLITE_OK while there is none.
  int rc() const { return rc_; }
  // Empty text and blobs are bound as empty values, never as null.
  void bindText(int index, std::string_view text);
  void bindInt(int index, int64_t value);
  void bindDouble(int index, double value);
  void bindBlob(int index, std::span<const uint8_t> bytes);
  // SQLITE_ROW, SQLITE_DONE, or the failure's code.
  int step();

  int columnType(int i) const;
  int64_t columnInt(int i) const;
  double columnDouble(int i) const;
  std::string columnText(int i) const;
  std::vector<uint8_t> columnBlob(int i) const;
  // The connection's message for the failure.
  std::string error() const;

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
  int rc_;
};

// Runs a statement that returns one text or number (a pragma, a count): its first column as
// text, "" when it returns no row. `rc`, when given, receives SQLITE_OK or the failure's code.
Result<std::string> queryText(sqlite3* db, std::string_view sql, int* rc = nullptr);

// Runs one or more statements that return nothing.
Result<void> execSql(sqlite3* db, const std::string& sql, int* rc = nullptr);

// The message of a failure to open or use a connection (`db` may be null).
std::string sqliteMessage(sqlite3* db, int rc);

// Whether a failure's code says the file is no database or a damaged one (rather than one
// the path cannot hold at all: a missing folder, no permission, a full disk).
bool meansUnreadable(int rc);

}  // namespace adv
