/*
 * Opens SQLite connections with their limits set before the caller gets the handle, and inspects
 * database files on both sides of that step. incompleteFile reads raw bytes and belongs before the
 * open, since SQLite may change the file; schemaMismatch needs the open connection. The two
 * callbacks share one counter per connection: onTrace clears it when a statement starts, and
 * onProgress raises it and stops the statement once the budget is spent.
 */
#include "platform/settings_store/guarded_sqlite.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <tuple>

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
    // SQLite usually hands back a connection even when opening fails. Its message must be copied
    // before the close, and the close is still needed to free it.
    std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    return fail(message);
  }
  const int off[] = {SQLITE_DBCONFIG_TRUSTED_SCHEMA, SQLITE_DBCONFIG_ENABLE_TRIGGER,
                     SQLITE_DBCONFIG_ENABLE_VIEW, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION};
  bool guarded = sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr) == SQLITE_OK;
  // One refused option is enough to give up: after the first failure the remaining calls are
  // skipped and the connection is closed.
  for (int option : off)
    guarded = guarded && sqlite3_db_config(db, option, 0, nullptr) == SQLITE_OK;
  if (!guarded) {
    sqlite3_close(db);
    return fail("this SQLite cannot guard a database (defensive mode or trusted schema)");
  }
  sqlite3_limit(db, SQLITE_LIMIT_LENGTH, limits.maxValueBytes);
  sqlite3_limit(db, SQLITE_LIMIT_ATTACHED, 0);
  // Steps become progress calls, rounded up so that a small limit never gives a budget of zero:
  // 2,500 steps allow 3 calls, the default 10,000,000 allow 10,000.
  auto guard = std::unique_ptr<GuardedSqlite>(new GuardedSqlite(
      db, (limits.maxStepsPerStatement + kStepsPerProgressCall - 1) / kStepsPerProgressCall));
  // SQLite keeps this raw pointer, so the object must stay at its address; it lives on the heap
  // and cannot be copied.
  sqlite3_progress_handler(db, kStepsPerProgressCall, &GuardedSqlite::onProgress, guard.get());
  sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &GuardedSqlite::onTrace, guard.get());
  return guard;
}

GuardedSqlite::~GuardedSqlite() {
  // sqlite3_close refuses while prepared statements remain, so users of db() must finalize theirs
  // before this object goes.
  sqlite3_close(db_);
}

int GuardedSqlite::onProgress(void* self) {
  auto* guard = static_cast<GuardedSqlite*>(self);
  // A non-zero result interrupts the statement. With a budget of 10,000 the 10,001st call stops
  // it.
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

Result<std::optional<std::string>> schemaMismatch(sqlite3* db,
                                                  std::span<const SchemaEntry> expected) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, "SELECT type, name, sql FROM sqlite_schema", -1, &stmt, nullptr);
  using Row = std::tuple<std::string, std::string, std::string, bool>;  // sql null: false
  std::set<Row> found;
  // A failed prepare skips the loop and leaves its code in rc; only SQLITE_DONE means the whole
  // table was read.
  while (rc == SQLITE_OK || rc == SQLITE_ROW) {
    if ((rc = sqlite3_step(stmt)) != SQLITE_ROW) break;
    auto text = [&](int i) {
      auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
      return std::string(p ? p : "");
    };
    found.insert({text(0), text(1), text(2), sqlite3_column_type(stmt, 2) != SQLITE_NULL});
  }
  // Taken before the finalize, which could replace the connection's error message.
  std::string message = rc == SQLITE_DONE ? "" : sqlite3_errmsg(db);
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) return fail(message);

  for (const SchemaEntry& e : expected) {
    // The last field keeps a null statement apart from an empty one, so an index SQLite makes
    // itself matches only a null.
    auto it = found.find({e.type, e.name, e.sql ? e.sql : "", e.sql != nullptr});
    if (it == found.end())
      return std::optional<std::string>("its " + std::string(e.type) + " \"" + e.name +
                                        "\" is missing or not as this game makes it");
    // Matched rows are removed, so whatever is left at the end is an addition to the expected
    // schema.
    found.erase(it);
  }
  if (!found.empty()) {
    // Names from the file are not quoted: they are text from outside.
    const std::string& type = std::get<0>(*found.begin());
    // The type is text from the file too, so it is repeated only when it is one of these four
    // words.
    bool known = type == "table" || type == "index" || type == "view" || type == "trigger";
    std::string what = !known ? "a schema entry" : type == "index" ? "an index" : "a " + type;
    return std::optional<std::string>("it holds " + what + " that this game does not make");
  }
  return std::optional<std::string>();
}

std::optional<std::string> incompleteFile(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  auto size = fs::file_size(path, ec);
  if (ec) return std::nullopt;  // no file yet, or not one SQLite can open: SQLite says
  auto walSize = fs::file_size(path + "-wal", ec);
  // A missing log sets ec and counts as holding no data.
  bool walHoldsData = !ec && walSize > 0;
  if (size == 0)
    return walHoldsData ? std::optional<std::string>(
                              "its main file is empty beside a write-ahead log that holds data")
                        : std::nullopt;

  unsigned char header[100] = {};
  std::ifstream in(path, std::ios::binary);
  in.read(reinterpret_cast<char*>(header), sizeof header);
  static const char kMagic[] = "SQLite format 3";  // with its closing zero byte
  // Compares 16 bytes: the 15 characters and the closing zero. Anything else is left for SQLite to
  // judge.
  if (in.gcount() < 16 || std::memcmp(header, kMagic, 16) != 0) return std::nullopt;
  if (in.gcount() < static_cast<std::streamsize>(sizeof header))
    return "its file is cut inside its first page";
  auto be16 = [&](int at) { return static_cast<uint32_t>(header[at] << 8 | header[at + 1]); };
  auto be32 = [&](int at) { return be16(at) << 16 | be16(at + 2); };
  // The field has 16 bits and cannot hold 65536, so the format writes that size as 1.
  uint32_t pageSize = be16(16) == 1 ? 65536 : be16(16);
  if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0) return std::nullopt;  // SQLite says
  // With 4096-byte pages, a file of 10,000 bytes leaves 1,808 over and is reported.
  if (size % pageSize != 0) return "its file is cut inside a page";
  // The page count in the header holds only while the change counter matches it. A log that
  // holds data may hold the missing pages too, written back at its next checkpoint.
  uint32_t pages = be32(28);
  bool countHolds = pages != 0 && be32(92) == be32(24);
  // A file of 8 whole pages whose header counts 10 is reported; one longer than its count passes.
  if (countHolds && !walHoldsData && size / pageSize < pages)
    return "its file is shorter than the " + std::to_string(pages) + " pages its header counts";
  return std::nullopt;
}

}  // namespace adv
