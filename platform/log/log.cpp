/*
 * Hands log entries to the installed sinks in the order they were added. Engine entries go through
 * engine(), which counts warnings and errors and puts the level word in front, then on to write();
 * other lines reach write() directly and are not counted. Entries are not kept for later sinks, so
 * one written while none is installed is dropped, though its count stays.
 */
#include "platform/log/log.h"

#include <algorithm>

namespace adv {

// When the file cannot be opened the stream is null: write() then does nothing and the destructor
// has nothing to close.
StreamSink::StreamSink(const std::string& path) : stream_(std::fopen(path.c_str(), "wb")), owned_(true) {}

StreamSink::~StreamSink() {
  if (owned_ && stream_) std::fclose(stream_);
}

void StreamSink::write(LogLevel, std::string_view text) {
  if (!stream_) return;
  std::fwrite(text.data(), 1, text.size(), stream_);
  std::fputc('\n', stream_);
}

std::vector<std::string> CaptureSink::texts() const {
  std::vector<std::string> out;
  out.reserve(entries.size());
  for (auto& e : entries) out.push_back(e.text);
  return out;
}

bool CaptureSink::contains(std::string_view text) const {
  return std::any_of(entries.begin(), entries.end(), [&](auto& e) { return e.text == text; });
}

std::string withLevelWord(LogLevel level, std::string_view text) {
  switch (level) {
    case LogLevel::Warning: return "warning: " + std::string(text);
    case LogLevel::Error: return "error: " + std::string(text);
    case LogLevel::Normal: break;
  }
  return std::string(text);
}

void Log::engine(LogLevel level, std::string_view text) {
  if (level == LogLevel::Warning) ++engineWarnings_;
  if (level == LogLevel::Error) ++engineErrors_;
  write(level, withLevelWord(level, text));
}

void Log::write(LogLevel level, std::string_view text) {
  // By index, and holding each sink: a sink may add or remove sinks while it writes.
  for (size_t i = 0; i < sinks_.size(); ++i) {
    std::shared_ptr<LogSink> sink = sinks_[i];
    sink->write(level, text);
  }
}

void Log::removeSink(const std::shared_ptr<LogSink>& sink) {
  sinks_.erase(std::remove(sinks_.begin(), sinks_.end(), sink), sinks_.end());
}

Log& engineLog() {
  static Log log;
  return log;
}

}  // namespace adv
