#pragma once
// The docs pages generated from the registry: one Markdown page per component family (the
// folder whose register file lists the types), with each type's summary, fields and their
// defaults, and operations. `adventure types --markdown DIR` writes them; a test checks
// that the committed pages under docs/types/ are what it writes.
#include <map>
#include <string>

#include "platform/core/result.h"

namespace adv {

class TypeRegistry;

// The command that writes the committed pages, as their header shows it.
inline constexpr const char* kTypePagesCommand = "adventure types --markdown docs/types";

// File name ("ui.md") to page text.
std::map<std::string, std::string> typePages(const TypeRegistry& types);

// Writes the pages into `folder` (which must exist); an error names the file.
Result<void> writeTypePages(const TypeRegistry& types, const std::string& folder);

}  // namespace adv
