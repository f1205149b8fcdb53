/*
 * Runs prepared statements around one stored result code: preparing, binding and stepping write
 * it, and a bind or step does nothing once it holds a failure. Columns are to be read after step()
 * returns SQLITE_ROW and before the next step. queryText builds on the class, while execSql hands
 * its text straight to sqlite3_exec.
 */
#include "platform/sqlite/sqlite_statement.h"

#include <sqlite3.h>

namespace adv {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : db_(db) {
  rc_ = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
  // SQLite reports success with a null statement for blank or comment-only text, so the code is
  // changed here to keep ok() false.
  if (rc_ == SQLITE_OK && !stmt_) rc_ = SQLITE_MISUSE;  // no statement in the text
}

SqliteStatement::~SqliteStatement() {
  sqlite3_finalize(stmt_);
}

bool SqliteStatement::ok() const {
  return rc_ == SQLITE_OK;
}

void SqliteStatement::bindText(int index, std::string_view text) {
  // A null pointer would bind NULL, hence the literal for empty text. SQLITE_TRANSIENT makes
  // SQLite copy the bytes, so the view may end after this call.
  if (ok())
    rc_ = sqlite3_bind_text(stmt_, index, text.empty() ? "" : text.data(),
                            static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void SqliteStatement::bindInt(int index, int64_t value) {
  if (ok()) rc_ = sqlite3_bind_int64(stmt_, index, value);
}

void SqliteStatement::bindDouble(int index, double value) {
  if (ok()) rc_ = sqlite3_bind_double(stmt_, index, value);
}

void SqliteStatement::bindBlob(int index, std::span<const uint8_t> bytes) {
  if (ok())
    rc_ =
        sqlite3_bind_blob(stmt_, index, bytes.empty() ? "" : static_cast<const void*>(bytes.data()),
                          static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
}

int SqliteStatement::step() {
  if (!ok()) return rc_;
  int r = sqlite3_step(stmt_);
  // A row or the end is not a failure: storing either would make ok() false and block the next
  // step.
  if (r != SQLITE_ROW && r != SQLITE_DONE) rc_ = r;
  return r;
}

int SqliteStatement::columnType(int i) const {
  return sqlite3_column_type(stmt_, i);
}

int64_t SqliteStatement::columnInt(int i) const {
  return sqlite3_column_int64(stmt_, i);
}

double SqliteStatement::columnDouble(int i) const {
  return sqlite3_column_double(stmt_, i);
}

std::string SqliteStatement::columnText(int i) const {
  // The pointer is fetched before the length because sqlite3_column_text may convert the value and
  // change its byte count.
  auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
  return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(stmt_, i))) : "";
}

std::vector<uint8_t> SqliteStatement::columnBlob(int i) const {
  auto* p = static_cast<const uint8_t*>(sqlite3_column_blob(stmt_, i));
  return p ? std::vector<uint8_t>(p, p + sqlite3_column_bytes(stmt_, i)) : std::vector<uint8_t>{};
}

std::string SqliteStatement::error() const {
  return sqliteMessage(db_, rc_);
}

Result<std::string> queryText(sqlite3* db, std::string_view sql, int* rc) {
  SqliteStatement s(db, sql);
  int r = s.step();
  std::string out = r == SQLITE_ROW ? s.columnText(0) : "";
  if (rc) *rc = s.rc();
  if (!s.ok()) return fail(s.error());
  return out;
}

Result<void> execSql(sqlite3* db, const std::string& sql, int* rc) {
  char* error = nullptr;
  int r = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  if (rc) *rc = r;
  if (r == SQLITE_OK) return {};
  // Copied before sqlite3_free releases the buffer it may come from.
  std::string message = error ? error : sqlite3_errstr(r);
  sqlite3_free(error);
  return fail(message);
}

std::string sqliteMessage(sqlite3* db, int rc) {
  return db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
}

bool meansUnreadable(int rc) {
  // Extended codes keep the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267, and 267 &
  // 0xff is 11, SQLITE_CORRUPT.
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

}  // namespace adv
