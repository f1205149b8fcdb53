/*
 * Stores saved games as rows of an SQLite table and gives back only rows whose column types,
 * checksum and picture size hold. openFile has prepare create or check the database; a file found
 * unreadable is renamed aside, and a second attempt makes a new one, into which salvaged rows are
 * written. read and list both go through readRow, which moves a row that fails to the set_aside
 * table. One process-wide pointer holds the store in use, and slotStore() fills it with an
 * in-memory store when nothing has been installed.
 */
#include "platform/saves/slot_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>

#include "platform/sqlite/guarded_sqlite.h"
#include "platform/sqlite/sqlite_schema.h"
#include "platform/sqlite/sqlite_statement.h"
#include "platform/sqlite/store_file.h"

namespace adv {
namespace {

// Marks a database as a saves store of this engine ("ADVS").
constexpr int kApplicationId = 0x41445653;
// How long a statement waits for another connection's lock before it fails as busy.
constexpr int kBusyMilliseconds = 5000;

// This text is also the expected schema in kSchema, so changing it affects whether files written
// earlier are still accepted by prepare.
const char* kCreateSlots =
    "CREATE TABLE slots (slot TEXT PRIMARY KEY NOT NULL, game TEXT NOT NULL, "
    "format INTEGER NOT NULL, content_version INTEGER NOT NULL, sequence INTEGER NOT NULL, "
    "saved_at TEXT NOT NULL, play_time REAL NOT NULL, scene TEXT NOT NULL, "
    "picture_width INTEGER NOT NULL, picture_height INTEGER NOT NULL, picture BLOB NOT NULL, "
    "state TEXT NOT NULL, checksum INTEGER NOT NULL) WITHOUT ROWID";
// The columns may be null and most have no declared type, so that values of the wrong kind in a
// damaged row can still be copied here.
const char* kCreateSetAside =
    "CREATE TABLE set_aside (id INTEGER PRIMARY KEY, slot TEXT, reason TEXT, "
    "game TEXT, format, content_version, sequence, saved_at, play_time, scene, picture_width, "
    "picture_height, picture, state, checksum)";
// A store's whole schema: the two tables (a slot's name is the key of its own table, a set
// aside row's id its row number), nothing more.
const SchemaEntry kSchema[] = {{"table", "slots", kCreateSlots},
                               {"table", "set_aside", kCreateSetAside}};
// Both statements run in one execSql call; prepare puts them inside a transaction, together with
// the application id.
const std::string kCreate = std::string(kCreateSlots) + "; " + kCreateSetAside;

// A value, a picture and the state at their largest, with room for the other columns.
const SqliteLimits kLimits = {
    .maxValueBytes = SlotStore::kMaxStateBytes + SlotStore::kMaxPictureBytes,
    .maxStepsPerStatement = 200'000'000};

// The order is relied on by position: recordIn reads indexes 0 to 11, the checksum is index 12,
// and the `kinds` table in readRow and the values in write follow the same order.
const char* kColumns =
    "slot, game, format, content_version, sequence, saved_at, play_time, scene, "
    "picture_width, picture_height, picture, state, checksum";

// FNV-1a over every column of a record but its sequence, each with its length first so that
// moving bytes between columns changes the sum.
int64_t checksumOf(const SlotRecord& r) {
  // Stored rows carry sums made this way, so changing a constant, the order of the fields or their
  // widths would make existing slots read as damaged. The sequence is left out because the INSERT
  // works it out in SQL, after the sum is taken.
  uint64_t h = 1469598103934665603ULL;
  auto bytes = [&](const void* data, size_t size) {
    auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ULL;
  };
  auto text = [&](std::string_view s) {
    // Without the lengths, "ab" followed by "c" would give the same bytes as "a" followed by "bc".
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
  // SQLite integers are signed, so a sum of 2^63 or more is stored as a negative number with the
  // same bits.
  return static_cast<int64_t>(h);
}

// The columns of kColumns in a row of `s` (the checksum aside).
SlotRecord recordIn(const SqliteStatement& s) {
  SlotRecord r;
  r.slot = s.columnText(0);
  r.game = s.columnText(1);
  r.format = static_cast<int>(s.columnInt(2));
  r.contentVersion = static_cast<int>(s.columnInt(3));
  r.sequence = s.columnInt(4);
  r.savedAt = s.columnText(5);
  r.playTime = s.columnDouble(6);
  r.scene = s.columnText(7);
  r.pictureWidth = static_cast<int>(s.columnInt(8));
  r.pictureHeight = static_cast<int>(s.columnInt(9));
  r.picture = s.columnBlob(10);
  r.state = s.columnText(11);
  return r;
}

// Tells openFile what to do with a file that did not open. damagedRows matters only together with
// unreadable; when both are false the file stays where it is and the error is returned.
struct OpenFailure {
  bool unreadable = false;   // put the file aside and start anew
  bool damagedRows = false;  // a store damaged below its rows: salvage what reads
  std::string reason;
};

// Returns nothing when the database is ready for use. The checks go from whose file it is, to its
// schema, to its pages, and the first failure ends them.
std::optional<OpenFailure> prepare(sqlite3* db) {
  int rc = SQLITE_OK;
  // Captures rc by reference, so it judges the code left by the latest query.
  auto failed = [&](const std::string& what) {
    return OpenFailure{meansUnreadable(rc), false, what};
  };
  auto appId = queryText(db, "PRAGMA application_id", &rc);
  if (!appId) return failed(appId.error());
  auto count = queryText(db, "SELECT count(*) FROM sqlite_schema", &rc);
  if (!count) return failed(count.error());
  // A file just created has id 0 and no schema entries. Another program's database may also have
  // id 0, but its tables keep it out of this branch.
  if (*appId == "0" && *count == "0") {
    // Must come before BEGIN, since SQLite cannot switch to WAL inside a transaction.
    auto mode = queryText(db, "PRAGMA journal_mode=WAL", &rc);
    if (!mode) return failed(mode.error());
    if (*mode != "wal") return OpenFailure{false, false, "cannot use a write-ahead log here"};
    // Tables and application id are committed together, so an interrupted creation does not leave
    // tables without the id, which the next opening would refuse.
    std::string create = std::string("BEGIN IMMEDIATE; ") + kCreate +
                         "; PRAGMA application_id=" + std::to_string(kApplicationId) +
                         "; PRAGMA user_version=1; COMMIT";
    if (auto r = execSql(db, create, &rc); !r) return failed(r.error());
    return std::nullopt;
  }
  if (*appId != std::to_string(kApplicationId))
    return OpenFailure{true, false, "it is not a saves store"};
  // SQL of the file's own (a trigger, a view, a virtual table in a table's place) would run
  // when the store is used: only the schema the engine makes is accepted.
  auto mismatch = schemaMismatch(db, kSchema);
  if (!mismatch) return OpenFailure{true, false, mismatch.error()};
  if (*mismatch) return OpenFailure{true, false, "it is not a saves store: " + **mismatch};
  auto check = queryText(db, "PRAGMA quick_check", &rc);
  if (!check || *check != "ok")
    return OpenFailure{true, true, "it is damaged: " + (check ? *check : check.error())};
  // Switching to WAL changes the file's header, so it waits until the file is known to be a saves
  // store.
  auto mode = queryText(db, "PRAGMA journal_mode=WAL", &rc);
  if (!mode) return failed(mode.error());
  if (*mode != "wal") return OpenFailure{false, false, "cannot use a write-ahead log here"};
  return std::nullopt;
}

Result<std::unique_ptr<GuardedSqlite>> open(const std::string& path, OpenFailure& failure,
                                            const SlotStoreOptions& options) {
  auto guarded = GuardedSqlite::open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, kLimits);
  if (!guarded) {
    // Not marked unreadable: openFile then leaves the path alone.
    failure = {false, false, guarded.error()};
    return fail(failure.reason);
  }
  sqlite3* db = (*guarded)->db();
  sqlite3_extended_result_codes(db, 1);
  // Set before prepare, so that its statements wait for locks too.
  sqlite3_busy_timeout(db, kBusyMilliseconds);
  if (auto problem = prepare(db)) {
    failure = *problem;
    return fail(failure.reason);
  }
  // A commit is in the log when the call returns, which a killed process cannot undo.
  (void)execSql(db, "PRAGMA synchronous=NORMAL");
  // The limit belongs to the connection and is not kept in the file, so it is set at every
  // opening. With 4096-byte pages, 1,000,000 bytes allow 244 pages.
  if (options.maxBytes > 0) {
    auto page = queryText(db, "PRAGMA page_size");
    int64_t size = page ? std::stoll(*page) : 4096;
    (void)execSql(db, "PRAGMA max_page_count=" +
                          std::to_string(std::max<int64_t>(1, options.maxBytes / size)));
  }
  return std::move(*guarded);
}

// The slots of a damaged file that still read whole (opened read-only; the schema is not
// checked, but every read is bounded all the same).
std::vector<SlotRecord> salvage(const std::string& path);

}  // namespace

// connection_ is declared before db_ and so is initialised first; db_ is a plain pointer into it
// and lives no longer than it does.
SlotStore::SlotStore(std::unique_ptr<GuardedSqlite> connection, std::string path)
    : connection_(std::move(connection)), db_(connection_->db()), path_(std::move(path)) {}

// Defined here because the header only declares GuardedSqlite, and unique_ptr needs the complete
// type to delete it.
SlotStore::~SlotStore() = default;

std::unique_ptr<SlotStore> SlotStore::inMemory() {
  auto guarded =
      GuardedSqlite::open(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, kLimits);
  if (!guarded) std::abort();  // only when SQLite has no memory at all
  // write takes the primary code out of the extended one, so both kinds of store report errors
  // alike.
  sqlite3_extended_result_codes((*guarded)->db(), 1);
  (void)execSql((*guarded)->db(), kCreate);
  return std::unique_ptr<SlotStore>(new SlotStore(std::move(*guarded), ""));
}

Result<std::unique_ptr<SlotStore>> SlotStore::openFile(const std::string& path,
                                                       std::vector<std::string>* notices,
                                                       SlotStoreOptions options) {
  OpenFailure failure;
  auto db = open(path, failure, options);
  std::vector<SlotRecord> kept;
  // Failures such as a locked file or no WAL support are not marked unreadable, and they skip the
  // renaming.
  if (!db && failure.unreadable) {
    // Has to run before the rename, as it reads the file at its old path.
    if (failure.damagedRows) kept = salvage(path);
    auto aside = putFileAside(path);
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
    // The path is free now, so this attempt creates a new store; `failure` is overwritten if it
    // fails as well.
    db = open(path, failure, options);
  }
  if (!db) return fail(path + ": " + failure.reason);
  auto store = std::unique_ptr<SlotStore>(new SlotStore(std::move(*db), path));
  // The new store numbers the rows from 1 as they arrive, so the oldest-first order from salvage
  // keeps the newest slot highest. A row that cannot be written is dropped.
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
  SqliteStatement s(db_,
                    std::string("INSERT OR REPLACE INTO slots (") + kColumns +
                        ") VALUES (?1, ?2, ?3, ?4, (SELECT coalesce(max(sequence), 0) + 1 FROM "
                        "slots), ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)");
  // The sequence has no parameter, so from saved_at on a parameter's number is one below its
  // column's place. With sequences 4, 7 and 9 stored, the new row gets 10, even when it replaces
  // the one that held 9.
  s.bindText(1, r.slot);
  s.bindText(2, r.game);
  s.bindInt(3, r.format);
  s.bindInt(4, r.contentVersion);
  s.bindText(5, r.savedAt);
  s.bindDouble(6, r.playTime);
  s.bindText(7, r.scene);
  s.bindInt(8, r.pictureWidth);
  s.bindInt(9, r.pictureHeight);
  s.bindBlob(10, r.picture);
  s.bindText(11, r.state);
  s.bindInt(12, checksumOf(r));
  if (s.step() != SQLITE_DONE) {
    // The low byte of an extended code is the primary one: SQLITE_IOERR_WRITE, 778, gives 10,
    // SQLITE_IOERR. SQLITE_FULL also comes when the file reaches the page limit set from maxBytes.
    int primary = s.rc() & 0xff;
    if (primary == SQLITE_FULL) return refuse("the disk is full");
    return refuse(s.error());
  }
  return {};
}

// Shared by read and list. The state is always loaded, because the checksum covers it; withState
// only decides whether the caller gets it.
Result<std::optional<SlotRecord>> SlotStore::readRow(std::string_view slot, bool withState) {
  SqliteStatement s(db_, std::string("SELECT ") + kColumns + " FROM slots WHERE slot = ?1");
  s.bindText(1, slot);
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
  // Types are looked at before any value is read, since SQLite may convert a value on reading. The
  // picture may also be stored as text. play_time is declared REAL, so a whole number such as 60
  // still comes back as a float.
  for (int i = 0; i < 13 && reason.empty(); ++i)
    if (s.columnType(i) != kinds[i] && !(kinds[i] == SQLITE_BLOB && s.columnType(i) == SQLITE_TEXT))
      reason = "a column holds a value of the wrong kind";
  SlotRecord out;
  if (reason.empty()) {
    out = recordIn(s);
    // After the sum, the sizes must fit the bytes: a 160x90 picture needs 57600, and 0x0 goes with
    // an empty one.
    if (checksumOf(out) != s.columnInt(12))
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
    // Names are collected and the statement closed first, because readRow may delete rows from the
    // table it walks.
    SqliteStatement s(db_, "SELECT slot FROM slots ORDER BY sequence DESC, slot");
    while (s.step() == SQLITE_ROW) names.push_back(s.columnText(0));
  }
  std::vector<SlotRecord> out;
  for (auto& name : names) {
    auto r = readRow(name, false);
    if (!r) {
      // Without a `problems` list the message is lost, but the row has been set aside all the
      // same.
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
  (void)execSql(db_, "BEGIN IMMEDIATE");
  // The id is left for SQLite to assign, so a slot damaged more than once adds a row each time.
  SqliteStatement copy(db_, std::string("INSERT INTO set_aside (reason, ") + kColumns +
                                ") SELECT ?1, " + kColumns + " FROM slots WHERE slot = ?2");
  copy.bindText(1, reason);
  copy.bindText(2, slot);
  copy.step();
  // Runs whatever became of the copy, so that the damaged row does not turn up at the next read.
  SqliteStatement drop(db_, "DELETE FROM slots WHERE slot = ?1");
  drop.bindText(1, slot);
  drop.step();
  (void)execSql(db_, "COMMIT");
}

// Counts rows, not distinct slot names, and gives 0 when the count cannot be read.
int SlotStore::setAsideCount() const {
  SqliteStatement s(db_, "SELECT count(*) FROM set_aside");
  return s.step() == SQLITE_ROW ? static_cast<int>(s.columnInt(0)) : 0;
}

namespace {

std::vector<SlotRecord> salvage(const std::string& path) {
  std::vector<SlotRecord> out;
  auto guarded = GuardedSqlite::open(path, SQLITE_OPEN_READONLY, kLimits);
  if (!guarded) return out;
  sqlite3* db = (*guarded)->db();
  std::vector<std::string> names;
  {
    // The loop ends at the first error as well as at the last row, so the names read up to then
    // are still used.
    SqliteStatement s(db, "SELECT slot FROM slots");
    while (s.step() == SQLITE_ROW) names.push_back(s.columnText(0));
  }
  for (auto& name : names) {
    // One query per slot, so a row on a damaged page costs only that slot.
    SqliteStatement s(db, std::string("SELECT ") + kColumns + " FROM slots WHERE slot = ?1");
    s.bindText(1, name);
    if (s.step() != SQLITE_ROW) continue;
    SlotRecord r = recordIn(s);
    // Only the checksum is tested here; the column types and picture size are checked when readRow
    // next reads the row from the new store.
    if (checksumOf(r) == s.columnInt(12)) out.push_back(std::move(r));
  }
  // Oldest first, so that writing them again keeps their order.
  std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.sequence < b.sequence; });
  return out;
}

std::unique_ptr<SlotStore>& current() {
  static std::unique_ptr<SlotStore> store;
  return store;
}

}  // namespace

// The reference holds only until another store is installed, so fetch it again for each use.
SlotStore& slotStore() {
  auto& s = current();
  if (!s) s = SlotStore::inMemory();
  return *s;
}

// The caller owns what is returned, which is null when no store had been made yet. Passing that
// null back, as SlotStoreScope does at its end, installs a new in-memory store.
std::unique_ptr<SlotStore> installSlotStore(std::unique_ptr<SlotStore> store) {
  auto previous = std::move(current());
  current() = store ? std::move(store) : SlotStore::inMemory();
  return previous;
}

}  // namespace adv
