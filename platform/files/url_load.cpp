/*
 * Reads a file while the UrlLoad is being constructed and keeps the outcome in `result_`. A
 * non-empty `error` is the only failure mark, so each step runs or is skipped by testing it.
 * Awaiting does no reading: it only delays the moment when the result is moved out to the routine.
 */
#include "platform/files/url_load.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

#include "platform/core/files_read.h"
#include "platform/log/log.h"
#include "platform/text/utf.h"

namespace adv {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

void warnFailed(const LoadedFile& file) {
  engineLog().warningf("Could not load {}: {}; it reads as empty text", file.url, file.error);
}

// Reads the file at `path` into `out`; returns "" or the reason it could not.
std::string readFile(const std::string& path, std::string& out) {
  std::error_code ec;
  auto status = std::filesystem::status(path, ec);
  if (!std::filesystem::exists(status)) return "no such file";
  if (!std::filesystem::is_regular_file(status)) return "not a file";
  noteFileRead(path);
  std::ifstream in(path, std::ios::binary);
  if (!in) return "the file cannot be opened";
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // Drops what was read before the failure, so that a failed load never carries partial content.
  if (in.bad()) {
    out.clear();
    return "the file cannot be read";
  }
  return {};
}

}  // namespace

std::u16string LoadedFile::text() const {
  std::string_view content = bytes;
  if (content.starts_with(kByteOrderMark)) content.remove_prefix(kByteOrderMark.size());
  return utf8ToUtf16(content);
}

UrlLoad::UrlLoad(std::string url) {
  result_.url = std::move(url);
  std::string_view path = result_.url;
  if (path.starts_with(kFileScheme))
    path.remove_prefix(kFileScheme.size());
  else if (path.find("://") != std::string_view::npos)
    result_.error = "only file URLs and paths can be loaded";
  if (result_.ok()) result_.error = readFile(std::string(path), result_.bytes);
  if (!result_.ok()) warnFailed(result_);
}

UrlLoad UrlLoad::failed(std::string url, std::string error) {
  UrlLoad load;
  load.result_.url = std::move(url);
  load.result_.error = std::move(error);
  warnFailed(load.result_);
  return load;
}

}  // namespace adv
