/*
 * Compares the schema table's rows with the expected entries as sets, so row order does not
 * matter. Each expected entry removes its exact match from the rows read, and whatever is left
 * over is an addition. The first difference ends the check, while a failed read comes back as an
 * error rather than a mismatch.
 */
#include "platform/sqlite/sqlite_schema.h"

#include <sqlite3.h>

#include <set>
#include <tuple>

#include "platform/sqlite/sqlite_statement.h"

namespace adv {

Result<std::optional<std::string>> schemaMismatch(sqlite3* db,
                                                  std::span<const SchemaEntry> expected) {
  SqliteStatement s(db, "SELECT type, name, sql FROM sqlite_schema");
  using Row = std::tuple<std::string, std::string, std::string, bool>;  // sql null: false
  std::set<Row> found;
  int rc;
  while ((rc = s.step()) == SQLITE_ROW)
    found.insert(
        {s.columnText(0), s.columnText(1), s.columnText(2), s.columnType(2) != SQLITE_NULL});
  if (rc != SQLITE_DONE) return fail(s.error());

  for (const SchemaEntry& e : expected) {
    // The flag keeps null SQL apart from empty SQL, since columnText gives "" for both.
    auto it = found.find({e.type, e.name, e.sql ? e.sql : "", e.sql != nullptr});
    if (it == found.end())
      return std::optional<std::string>("its " + std::string(e.type) + " \"" + e.name +
                                        "\" is missing or not as this game makes it");
    found.erase(it);
  }
  if (!found.empty()) {
    // Names from the file are not quoted: they are text from outside.
    const std::string& type = std::get<0>(*found.begin());
    // The type is text from the file too, so only these four known words may reach the message.
    bool known = type == "table" || type == "index" || type == "view" || type == "trigger";
    std::string what = !known ? "a schema entry" : type == "index" ? "an index" : "a " + type;
    return std::optional<std::string>("it holds " + what + " that this game does not make");
  }
  return std::optional<std::string>();
}

}  // namespace adv
