/*
 * Keeps one process-wide data folder path and resolves file names against it; absolute names pass
 * unchanged, and relative ones stay relative while no folder is set.
 */
#include "platform/content/data_folder.h"

#include <filesystem>

namespace adv {
namespace {
std::string& folder() {
  static std::string path;
  return path;
}
}  // namespace

void setDataFolder(std::string path) {
  folder() = std::move(path);
}
const std::string& dataFolder() {
  return folder();
}

std::string dataFilePath(const std::string& file) {
  std::filesystem::path path(file);
  if (path.is_relative() && !folder().empty()) path = std::filesystem::path(folder()) / path;
  return path.string();
}

}  // namespace adv
