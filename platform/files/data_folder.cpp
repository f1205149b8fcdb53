/*
 * Keeps one folder path for the whole program and builds file paths, URLs and loads from it. Set
 * the folder before asking for any of them, since each call reads its current value.
 */
#include "platform/files/data_folder.h"

#include <filesystem>

#include "platform/files/running_platform.h"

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
  // An absolute path is left as it is.
  if (path.is_relative() && !folder().empty()) path = std::filesystem::path(folder()) / path;
  return path.string();
}

std::string dataFileUrl(std::string_view name) {
  std::string url = runningPlatform() == RuntimePlatform::Android ? "" : "file://";
  // Joined without a separator, so the name must bring its own slash.
  url += dataFolder();
  url += name;
  return url;
}

UrlLoad loadDataFile(std::string_view name) {
  if (dataFolder().empty())
    return UrlLoad::failed(std::string(name), "no read-only data folder is set");
  return UrlLoad(dataFileUrl(name));
}

}  // namespace adv
