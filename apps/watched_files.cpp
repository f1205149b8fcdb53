/*
 * Detects changed files by comparing each one's stored time and size with a fresh look; changed
 * stores nothing, so a lasting difference is reported at each call until settle stores new looks.
 */
#include "apps/watched_files.h"

#include <algorithm>

namespace adv {

WatchedFiles::File WatchedFiles::look(const std::string& path) {
  File file{path, std::nullopt, 0};
  std::error_code ec;
  auto at = std::filesystem::last_write_time(path, ec);
  // Time stays empty and size 0, so two looks at a missing file compare equal.
  if (ec) return file;
  file.changedAt = at;
  // The size too: an editor may write twice within the clock's resolution.
  auto size = std::filesystem::file_size(path, ec);
  if (!ec) file.size = size;
  return file;
}

void WatchedFiles::watch(const std::string& path) {
  if (std::any_of(files_.begin(), files_.end(), [&](const File& f) { return f.path == path; }))
    return;
  files_.push_back(look(path));
}

std::vector<std::string> WatchedFiles::changed() const {
  std::vector<std::string> out;
  for (const File& f : files_) {
    File now = look(f.path);
    if (now.changedAt != f.changedAt || now.size != f.size) out.push_back(f.path);
  }
  return out;
}

void WatchedFiles::settle() {
  for (File& f : files_) f = look(f.path);
}

}  // namespace adv
