#pragma once
// The content files the engine reads (scene files, pictures, fonts, sound clips, data
// files), noted while a FilesReadScope is open, so that a player can watch them for
// changes. Without a scope, noting does nothing.
#include <string>
#include <vector>

namespace adv {

// Notes that the engine read (or looked at and found) the file at `path`.
void noteFileRead(const std::string& path);

// Collects the files read while it is open (one scope at a time; the last one opened wins).
class FilesReadScope {
 public:
  FilesReadScope();
  ~FilesReadScope();
  FilesReadScope(const FilesReadScope&) = delete;
  FilesReadScope& operator=(const FilesReadScope&) = delete;

  // The files noted since the last take, each once, in the order first read.
  std::vector<std::string> take();

 private:
  friend void noteFileRead(const std::string& path);
  std::vector<std::string> noted_;
  FilesReadScope* outer_ = nullptr;
};

}  // namespace adv
