#include "platform/content/data_folder.h"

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

}  // namespace adv
