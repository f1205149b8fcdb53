#pragma once
// A store's database file as a whole: whether it can be a whole database before SQLite opens
// it, and putting an unreadable one aside, never deleting it.
#include <optional>
#include <string>

#include "platform/core/result.h"

namespace adv {

// Why the database file at `path` cannot be a whole database before SQLite opens it, or
// nothing: a main file shorter than the pages its header counts, or cut inside a page
// (SQLite would read the missing bytes as zeros), or an empty main file beside a write-ahead
// log that holds data (SQLite would start an empty database and delete the log).
std::optional<std::string> incompleteFile(const std::string& path);

// Renames `path` and its -wal and -shm companions to the first free name of PATH.unreadable,
// PATH.unreadable-2, ...; returns the name.
Result<std::string> putFileAside(const std::string& path);

}  // namespace adv
