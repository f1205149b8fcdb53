/*
 * Collects the paths passed to noteFileRead in the innermost open FilesReadScope; scopes must
 * close in reverse order of opening.
 */
#include "platform/core/files_read.h"

#include <algorithm>
#include <utility>

namespace adv {

namespace {
FilesReadScope* current = nullptr;
}

void noteFileRead(const std::string& path) {
  if (!current || path.empty()) return;
  auto& noted = current->noted_;
  if (std::find(noted.begin(), noted.end(), path) == noted.end()) noted.push_back(path);
}

FilesReadScope::FilesReadScope() : outer_(current) {
  current = this;
}

FilesReadScope::~FilesReadScope() {
  current = outer_;
}

std::vector<std::string> FilesReadScope::take() {
  // Leaves noted_ empty, so a file read again later is noted again.
  return std::exchange(noted_, {});
}

}  // namespace adv
