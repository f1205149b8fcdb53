#pragma once
// Loading files by URL, for routines:
//
//   LoadedFile file = co_await loadUrl(url);
//
// A URL is "file://" followed by a path, or a bare path (the form Android's data folder
// comes in). The file is read when the load starts; the routine waiting on it resumes in the
// next frame's routine phase, as it would after a load that completes asynchronously, so
// that no caller comes to rely on a load finishing within the frame that started it.
//
// A load that fails (no such file, a folder, unreadable, a scheme other than file) gives
// the empty text with the reason in `error`, and logs a warning naming the URL: a silently
// empty data file hides a broken install.
#include <string>

#include "platform/loop/routine.h"

namespace adv {

struct LoadedFile {
  std::string url;
  std::string bytes;  // the file's content; "" when the load failed
  std::string error;  // why the load failed; "" when it succeeded
  bool ok() const { return error.empty(); }
  // The content read as UTF-8 text: a leading byte-order mark is dropped, invalid bytes
  // become U+FFFD.
  std::u16string text() const;
};

class UrlLoad {
 public:
  explicit UrlLoad(std::string url);
  // Finishes at once with `error` (logged as a failed load of `url`).
  static UrlLoad failed(std::string url, std::string error);

  const LoadedFile& result() const { return result_; }

  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle waiting) const noexcept { NextFrame{}.await_suspend(waiting); }
  LoadedFile await_resume() { return std::move(result_); }

 private:
  UrlLoad() = default;
  LoadedFile result_;
};

inline UrlLoad loadUrl(std::string url) {
  return UrlLoad(std::move(url));
}

}  // namespace adv
