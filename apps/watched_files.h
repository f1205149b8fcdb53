#pragma once
// The files a played scene was made from, each with the time it was last changed as first
// seen, so that the player can tell when one of them changes on disk. A file that goes
// missing, or appears after it was missing, counts as changed too.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace adv {

class WatchedFiles {
 public:
  // Watches `path` as it is now; a path watched already keeps its first time.
  void watch(const std::string& path);
  // The watched files whose time of change differs from the one seen, in the order watched.
  std::vector<std::string> changed() const;
  // Takes every watched file's time as it is now (after a reload, or a failed one, so
  // that the same change is acted on once).
  void settle();
  void clear() { files_.clear(); }
  size_t size() const { return files_.size(); }

 private:
  struct File {
    std::string path;
    std::optional<std::filesystem::file_time_type> changedAt;  // nothing: missing
    std::uintmax_t size = 0;
  };
  static File look(const std::string& path);
  std::vector<File> files_;
};

}  // namespace adv
