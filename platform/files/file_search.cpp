/*
 * Joins a name to the folders in turn and stops at the first regular file, reporting it through
 * noteFileRead.
 */
#include "platform/files/file_search.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/files_read.h"

namespace adv {

std::string FileSearch::triedText() const {
  std::string out;
  for (auto& path : tried) out += (out.empty() ? "" : ", ") + path;
  return out;
}

FileSearch searchFolders(const std::string& name, const std::vector<std::string>& folders) {
  namespace fs = std::filesystem;
  FileSearch search;
  std::error_code ec;
  auto look = [&](const fs::path& path) {
    std::string text = path.lexically_normal().string();
    // Compared after normalising, so folders "data" and "./data" both give "data/a.wav" and the
    // second is skipped.
    if (std::find(search.tried.begin(), search.tried.end(), text) != search.tried.end())
      return false;
    search.tried.push_back(text);
    // With `ec` passed, a path that cannot be examined counts as not found instead of throwing.
    if (!fs::is_regular_file(path, ec)) return false;
    search.found = text;
    noteFileRead(text);
    return true;
  };
  fs::path relative(name);
  if (relative.is_absolute()) {
    look(relative);
    return search;
  }
  for (auto& folder : folders)
    if (look(fs::path(folder.empty() ? "." : folder) / relative)) break;
  return search;
}

}  // namespace adv
