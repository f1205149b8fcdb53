#pragma once
// Finding a file content names among the folders it may lie in (a scene's folder, then the
// data folder; for fonts, the system's font folders too), keeping every path looked at so
// that a missing file's error can name them all.
#include <string>
#include <vector>

namespace adv {

struct FileSearch {
  std::string found;               // "" when no folder holds it
  std::vector<std::string> tried;  // in order, the found one last
  // "a/clip.wav, data/clip.wav": the paths looked at.
  std::string triedText() const;
};

// An absolute name is looked for as it stands; a relative one in each folder in turn ("" is
// the working directory), each folder once.
FileSearch searchFolders(const std::string& name, const std::vector<std::string>& folders);

}  // namespace adv
