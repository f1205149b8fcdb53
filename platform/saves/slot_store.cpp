#include "platform/saves/slot_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>

#include "platform/settings_store/sqlite_hardening.h"

namespace adv {
namespace {

// Marks a database as a saves store of this engine ("ADVS").
constexpr int kApplicationId = 0x41445653;
constexpr int kBusyMilliseconds = 5000;

const char* kCreate =
    "CREATE TABLE IF NOT EXISTS slots (slot TEXT PRIMARY KEY NOT NULL, game TEXT NOT NULL, "
    "format INTEGER NOT NULL, content_version INTEGER NOT NULL, sequence INTEGER NOT NULL, "
    "saved_at TEXT NOT NULL, play_time REAL NOT NULL, scene TEXT NOT NULL, "
    "picture_width INTEGER NOT NULL, picture_height INTEGER NOT NULL, picture BLOB NOT NULL, "
    "state TEXT NOT NULL, checksum INTEGER NOT NULL) WITHOUT ROWID; "
    "CREATE TABLE IF NOT EXISTS set_aside (id INTEGER PRIMARY KEY, slot TEXT, reason TEXT, "
    "game TEXT, format, content_version, sequence, saved_at, play_time, scene, picture_width, "
    "picture_height, picture, state, checksum)";

const char* kColumns =
    "slot, game, format, content_version, sequence, saved_at, play_time, scene, "
    "picture_width, picture_height, picture, state, checksum";

std::string message(sqlite3* db, int rc) {
  return db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
}

bool meansUnreadable(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// FNV-1a over every column of a record but its sequence, each with its length first so that
// moving bytes between columns changes the sum.
int64_t checksumOf(const SlotRecord& r) {
  uint64_t h = 1469598103934665603ULL;
  auto bytes = [&](const void* data, size_t size) {
    auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ULL;
  };
  auto text = [&](std::string_view s) {
    uint64_t n = s.size();
    bytes(&n, sizeof n);
    bytes(s.data(), s.size());
  };
  text(r.slot);
  text(r.game);
  int64_t numbers[] = {r.format, r.contentVersion, r.pictureWidth, r.pictureHeight};
  bytes(numbers, sizeof numbers);
  text(r.savedAt);
  bytes(&r.playTime, sizeof r.playTime);
  text(r.scene);
  text(std::string_view(reinterpret_cast<const char*>(r.picture.data()), r.picture.size()));
  text(r.state);
  return static_cast<int64_t>(h);
}

class Statement {
 public:
  Statement(sqlite3* db, std::string_view sql) : db_(db) {
    resetStepBudget(db);
    rc_ = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  bool ok() const { return rc_ == SQLITE_OK && stmt_; }
  int rc() const { return rc_; }
  void text(int i, std::string_view s) {
    if (ok())
      rc_ = sqlite3_bind_text(stmt_, i, s.empty() ? "" : s.data(), static_cast<int>(s.size()),
                              SQLITE_TRANSIENT);
  }
  void integer(int i, int64_t v) {
    if (ok()) rc_ = sqlite3_bind_int64(stmt_, i, v);
  }
  void real(int i, double v) {
    if (ok()) rc_ = sqlite3_bind_double(stmt_, i, v);
  }
  void blob(int i, const std::vector<uint8_t>& b) {
    if (ok())
      rc_ = sqlite3_bind_blob(stmt_, i, b.empty() ? "" : static_cast<const void*>(b.data()),
                              static_cast<int>(b.size()), SQLITE_TRANSIENT);
  }
  int step() {
    if (!ok()) return rc_;
    int r = sqlite3_step(stmt_);
    if (r != SQLITE_ROW && r != SQLITE_DONE) rc_ = r;
    return r;
  }
  int type(int i) const { return sqlite3_column_type(stmt_, i); }
  int64_t integerAt(int i) const { return sqlite3_column_int64(stmt_, i); }
  double realAt(int i) const { return sqlite3_column_double(stmt_, i); }
  std::string textAt(int i) const {
    auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
    return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(stmt_, i))) : "";
  }
  std::vector<uint8_t> blobAt(int i) const {
    auto* p = static_cast<const uint8_t*>(sqlite3_column_blob(stmt_, i));
    return p ? std::vector<uint8_t>(p, p + sqlite3_column_bytes(stmt_, i)) : std::vector<uint8_t>{};
  }
  std::string error() const { return message(db_, rc_); }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
  int rc_;
};

Result<std::string> single(sqlite3* db, std::string_view sql, int* rcOut) {
  Statement s(db, sql);
  int r = s.step();
  std::string out = r == SQLITE_ROW ? s.textAt(0) : "";
  *rcOut = s.rc();
  if (r != SQLITE_ROW && r != SQLITE_DONE) return fail(s.error());
  if (!s.ok()) return fail(s.error());
  return out;
}

Result<void> exec(sqlite3* db, const std::string& sql, int* rcOut = nullptr) {
  resetStepBudget(db);
  char* error = nullptr;
  int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  if (rcOut) *rcOut = rc;
  if (rc == SQLITE_OK) return {};
  std::string text = error ? error : sqlite3_errstr(rc);
  sqlite3_free(error);
  return fail(text);
}

struct OpenFailure {
  bool unreadable = false;   // put the file aside and start anew
  bool damagedRows = false;  // a store damaged below its rows: salvage what reads
  std::string reason;
};

std::optional<OpenFailure> prepare(sqlite3* db) {
  int rc = SQLITE_OK;
  auto failed = [&](const std::string& what) {
    return OpenFailure{meansUnreadable(rc), false, what};
  };
  auto appId = single(db, "PRAGMA application_id", &rc);
  if (!appId) return failed(appId.error());
  auto count = single(db, "SELECT count(*) FROM sqlite_schema", &rc);
  if (!count) return failed(count.error());
  if (*appId == "0" && *count == "0") {
    auto mode = single(db, "PRAGMA journal_mode=WAL", &rc);
    if (!mode) return failed(mode.error());
    if (*mode != "wal") return OpenFailure{false, false, "cannot use a write-ahead log here"};
    std::string create = std::string("BEGIN IMMEDIATE; ") + kCreate +
                         "; PRAGMA application_id=" + std::to_string(kApplicationId) +
                         "; PRAGMA user_version=1; COMMIT";
    if (auto r = exec(db, create, &rc); !r) return failed(r.error());
    return std::nullopt;
  }
  if (*appId != std::to_string(kApplicationId))
    return OpenFailure{true, false, "it is not a saves store"};
  if (auto r = checkSchema(db, {"slots", "set_aside"}); !r)
    return OpenFailure{true, false, r.error()};
  auto check = single(db, "PRAGMA quick_check", &rc);
  if (!check || *check != "ok")
    return OpenFailure{true, true, "it is damaged: " + (check ? *check : check.error())};
  auto mode = single(db, "PRAGMA journal_mode=WAL", &rc);
  if (!mode) return failed(mode.error());
  if (*mode != "wal") return OpenFailure{false, false, "cannot use a write-ahead log here"};
  return std::nullopt;
}

Result<sqlite3*> open(const std::string& path, OpenFailure& failure,
                      const SlotStoreOptions& options) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    failure = {false, false, message(db, rc)};
    sqlite3_close(db);
    return fail(failure.reason);
  }
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyMilliseconds);
  hardenConnection(db, {SlotStore::kMaxStateBytes + SlotStore::kMaxPictureBytes});
  if (auto problem = prepare(db)) {
    failure = *problem;
    forgetConnection(db);
    sqlite3_close(db);
    return fail(failure.reason);
  }
  // A commit is in the log when the call returns, which a killed process cannot undo.
  (void)exec(db, "PRAGMA synchronous=NORMAL");
  if (options.maxBytes > 0) {
    int rcPage = SQLITE_OK;
    auto page = single(db, "PRAGMA page_size", &rcPage);
    int64_t size = page ? std::stoll(*page) : 4096;
    (void)exec(db, "PRAGMA max_page_count=" +
                       std::to_string(std::max<int64_t>(1, options.maxBytes / size)));
  }
  return db;
}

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

// The slots of a damaged file that still read whole (opened read-only, unhardened checks
// aside: every read is bounded all the same).
std::vector<SlotRecord> salvage(const std::string& path);

}  // namespace

SlotStore::SlotStore(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}
SlotStore::~SlotStore() {
  forgetConnection(db_);
  sqlite3_close(db_);
}

std::unique_ptr<SlotStore> SlotStore::inMemory() {
  sqlite3* db = nullptr;
  sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  sqlite3_extended_result_codes(db, 1);
  hardenConnection(db, {kMaxStateBytes + kMaxPictureBytes});
  (void)exec(db, kCreate);
  return std::unique_ptr<SlotStore>(new SlotStore(db, ""));
}

Result<std::unique_ptr<SlotStore>> SlotStore::openFile(const std::string& path,
                                                       std::vector<std::string>* notices,
                                                       SlotStoreOptions options) {
  OpenFailure failure;
  auto db = open(path, failure, options);
  std::vector<SlotRecord> kept;
  if (!db && failure.unreadable) {
    if (failure.damagedRows) kept = salvage(path);
    auto aside = putAside(path);
    if (!aside) return fail(path + ": " + failure.reason + "; " + aside.error());
    if (notices) {
      std::string what = failure.damagedRows
                             ? std::to_string(kept.size()) + " slot" +
                                   (kept.size() == 1 ? "" : "s") + " that still read whole " +
                                   (kept.size() == 1 ? "is" : "are") + " kept in a new store"
                             : "the game starts with no saved games";
      notices->push_back("Saved games: " + path + " was not used (" + failure.reason +
                         "); it is kept as " + *aside + " and " + what);
    }
    db = open(path, failure, options);
  }
  if (!db) return fail(path + ": " + failure.reason);
  auto store = std::unique_ptr<SlotStore>(new SlotStore(*db, path));
  for (auto& r : kept) (void)store->write(std::move(r));
  return store;
}

Result<void> SlotStore::write(SlotRecord r) {
  auto refuse = [&](const std::string& why) {
    return fail("Saved games: slot " + r.slot + " was not saved: " + why +
                "; it keeps what it held");
  };
  if (r.state.size() > static_cast<size_t>(kMaxStateBytes))
    return refuse("the game's state is longer than " + std::to_string(kMaxStateBytes) + " bytes");
  if (r.picture.size() > static_cast<size_t>(kMaxPictureBytes))
    return refuse("the picture is larger than " + std::to_string(kMaxPictureBytes) + " bytes");
  // One statement in autocommit mode: the sequence and the row go in one transaction.
  Statement s(db_, std::string("INSERT OR REPLACE INTO slots (") + kColumns +
                       ") VALUES (?1, ?2, ?3, ?4, (SELECT coalesce(max(sequence), 0) + 1 FROM "
                       "slots), ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)");
  s.text(1, r.slot);
  s.text(2, r.game);
  s.integer(3, r.format);
  s.integer(4, r.contentVersion);
  s.text(5, r.savedAt);
  s.real(6, r.playTime);
  s.text(7, r.scene);
  s.integer(8, r.pictureWidth);
  s.integer(9, r.pictureHeight);
  s.blob(10, r.picture);
  s.text(11, r.state);
  s.integer(12, checksumOf(r));
  if (s.step() != SQLITE_DONE) {
    int primary = s.rc() & 0xff;
    if (primary == SQLITE_FULL) return refuse("the disk is full");
    return refuse(s.error());
  }
  return {};
}

Result<std::optional<SlotRecord>> SlotStore::readRow(std::string_view slot, bool withState) {
  Statement s(db_, std::string("SELECT ") + kColumns + " FROM slots WHERE slot = ?1");
  s.text(1, slot);
  int r = s.step();
  if (r == SQLITE_DONE) return std::optional<SlotRecord>();
  std::string name(slot);
  if (r != SQLITE_ROW) {
    std::string reason = s.error();
    setAside(slot, reason);
    return fail("Saved games: slot " + name + " cannot be read (" + reason + "); it is set aside");
  }
  // Every column of its kind, then the checksum over them.
  const int kinds[] = {SQLITE_TEXT, SQLITE_TEXT,  SQLITE_INTEGER, SQLITE_INTEGER, SQLITE_INTEGER,
                       SQLITE_TEXT, SQLITE_FLOAT, SQLITE_TEXT,    SQLITE_INTEGER, SQLITE_INTEGER,
                       SQLITE_BLOB, SQLITE_TEXT,  SQLITE_INTEGER};
  std::string reason;
  for (int i = 0; i < 13 && reason.empty(); ++i)
    if (s.type(i) != kinds[i] && !(kinds[i] == SQLITE_BLOB && s.type(i) == SQLITE_TEXT))
      reason = "a column holds a value of the wrong kind";
  SlotRecord out;
  if (reason.empty()) {
    out.slot = s.textAt(0);
    out.game = s.textAt(1);
    out.format = static_cast<int>(s.integerAt(2));
    out.contentVersion = static_cast<int>(s.integerAt(3));
    out.sequence = s.integerAt(4);
    out.savedAt = s.textAt(5);
    out.playTime = s.realAt(6);
    out.scene = s.textAt(7);
    out.pictureWidth = static_cast<int>(s.integerAt(8));
    out.pictureHeight = static_cast<int>(s.integerAt(9));
    out.picture = s.blobAt(10);
    out.state = s.textAt(11);
    if (checksumOf(out) != s.integerAt(12))
      reason = "its content does not match its checksum";
    else if (out.pictureWidth < 0 || out.pictureHeight < 0 ||
             out.picture.size() != static_cast<size_t>(out.pictureWidth) * out.pictureHeight * 4)
      reason = "its picture has the wrong size";
  }
  if (!reason.empty()) {
    setAside(slot, reason);
    return fail("Saved games: slot " + name + " is damaged (" + reason +
                "); it is set aside and the other slots are kept");
  }
  if (!withState) out.state.clear();
  return std::optional<SlotRecord>(std::move(out));
}

Result<std::optional<SlotRecord>> SlotStore::read(std::string_view slot) {
  return readRow(slot, true);
}

std::vector<SlotRecord> SlotStore::list(std::vector<std::string>* problems) {
  std::vector<std::string> names;
  {
    Statement s(db_, "SELECT slot FROM slots ORDER BY sequence DESC, slot");
    while (s.step() == SQLITE_ROW) names.push_back(s.textAt(0));
  }
  std::vector<SlotRecord> out;
  for (auto& name : names) {
    auto r = readRow(name, false);
    if (!r) {
      if (problems) problems->push_back(r.error());
    } else if (*r) {
      out.push_back(std::move(**r));
    }
  }
  return out;
}

void SlotStore::setAside(std::string_view slot, const std::string& reason) {
  // Copies what the row holds as it is, then removes it, in one transaction; a row that
  // cannot even be copied is removed alone.
  (void)exec(db_, "BEGIN IMMEDIATE");
  Statement copy(db_, std::string("INSERT INTO set_aside (reason, ") + kColumns + ") SELECT ?1, " +
                          kColumns + " FROM slots WHERE slot = ?2");
  copy.text(1, reason);
  copy.text(2, slot);
  copy.step();
  Statement drop(db_, "DELETE FROM slots WHERE slot = ?1");
  drop.text(1, slot);
  drop.step();
  (void)exec(db_, "COMMIT");
}

int SlotStore::setAsideCount() const {
  Statement s(db_, "SELECT count(*) FROM set_aside");
  return s.step() == SQLITE_ROW ? static_cast<int>(s.integerAt(0)) : 0;
}

namespace {

std::vector<SlotRecord> salvage(const std::string& path) {
  std::vector<SlotRecord> out;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return out;
  }
  hardenConnection(db, {SlotStore::kMaxStateBytes + SlotStore::kMaxPictureBytes});
  std::vector<std::string> names;
  {
    Statement s(db, "SELECT slot FROM slots");
    while (s.step() == SQLITE_ROW) names.push_back(s.textAt(0));
  }
  for (auto& name : names) {
    Statement s(db, std::string("SELECT ") + kColumns + " FROM slots WHERE slot = ?1");
    s.text(1, name);
    if (s.step() != SQLITE_ROW) continue;
    SlotRecord r;
    r.slot = s.textAt(0);
    r.game = s.textAt(1);
    r.format = static_cast<int>(s.integerAt(2));
    r.contentVersion = static_cast<int>(s.integerAt(3));
    r.sequence = s.integerAt(4);
    r.savedAt = s.textAt(5);
    r.playTime = s.realAt(6);
    r.scene = s.textAt(7);
    r.pictureWidth = static_cast<int>(s.integerAt(8));
    r.pictureHeight = static_cast<int>(s.integerAt(9));
    r.picture = s.blobAt(10);
    r.state = s.textAt(11);
    if (checksumOf(r) == s.integerAt(12)) out.push_back(std::move(r));
  }
  forgetConnection(db);
  sqlite3_close(db);
  // Oldest first, so that writing them again keeps their order.
  std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.sequence < b.sequence; });
  return out;
}

std::unique_ptr<SlotStore>& current() {
  static std::unique_ptr<SlotStore> store;
  return store;
}

}  // namespace

SlotStore& slotStore() {
  auto& s = current();
  if (!s) s = SlotStore::inMemory();
  return *s;
}

std::unique_ptr<SlotStore> installSlotStore(std::unique_ptr<SlotStore> store) {
  auto previous = std::move(current());
  current() = store ? std::move(store) : SlotStore::inMemory();
  return previous;
}

}  // namespace adv
