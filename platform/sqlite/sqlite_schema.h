#pragma once
// The check of a store's schema: a file may hold the tables and indexes its owner creates,
// exactly as it creates them, and nothing else (no trigger, view or virtual table of its own).
#include <optional>
#include <span>
#include <string>

#include "platform/core/result.h"

struct sqlite3;

namespace adv {

// One row of the schema table as its owner creates it: the statement as SQLite keeps it
// ("CREATE TABLE name (...)", without IF NOT EXISTS).
struct SchemaEntry {
  const char* type;  // "table", "index"
  const char* name;
  const char* sql;  // nullptr for an index SQLite makes itself
};

// Why the database's schema is not exactly `expected` (a row missing, changed or added, in
// words that quote nothing from the file), or nothing when it is.
Result<std::optional<std::string>> schemaMismatch(sqlite3* db,
                                                  std::span<const SchemaEntry> expected);

}  // namespace adv
