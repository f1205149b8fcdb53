#pragma once
// The engine log. Each call makes one entry, kept exactly as given (an entry may hold line
// breaks). Sinks receive every entry with its level; the stdout and file sinks write the
// text as given followed by a line feed.
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The formatting core alone: most of the code includes this header, and few of its files format
// more than numbers and text (those include <fmt/format.h> themselves).
#include <fmt/core.h>

namespace adv {

enum class LogLevel { Normal, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string text;
};

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void write(LogLevel level, std::string_view text) = 0;
};

// Writes to a C stream (stdout by default) or to a file it opens.
class StreamSink : public LogSink {
 public:
  explicit StreamSink(std::FILE* stream = stdout) : stream_(stream) {}
  // Opens `path` for writing; `ok()` tells whether that worked.
  explicit StreamSink(const std::string& path);
  ~StreamSink() override;
  bool ok() const { return stream_ != nullptr; }
  void write(LogLevel level, std::string_view text) override;

 private:
  std::FILE* stream_;
  bool owned_ = false;
};

// Keeps every entry in memory, for tests.
class CaptureSink : public LogSink {
 public:
  void write(LogLevel level, std::string_view text) override {
    entries.push_back({level, std::string(text)});
  }
  std::vector<std::string> texts() const;
  // True when some entry's text equals `text`.
  bool contains(std::string_view text) const;
  std::vector<LogEntry> entries;
};

// An engine warning or error as the log shows it: its level word first ("warning: ",
// "error: "), so that it can be told from the game's own lines; a normal line as given.
std::string withLevelWord(LogLevel level, std::string_view text);

class Log {
 public:
  // The engine's own entries: warnings and errors start with their level word and are
  // counted (engineProblems).
  void log(std::string_view text) { write(LogLevel::Normal, text); }
  void warning(std::string_view text) { engine(LogLevel::Warning, text); }
  void error(std::string_view text) { engine(LogLevel::Error, text); }
  void engine(LogLevel level, std::string_view text);
  // An entry exactly as given, at its level: the game's own lines (what content and the
  // components log in the words their authors chose), which keep no level word.
  void write(LogLevel level, std::string_view text);

  template <class... A>
  void logf(fmt::format_string<A...> f, A&&... a) { log(fmt::format(f, std::forward<A>(a)...)); }
  template <class... A>
  void warningf(fmt::format_string<A...> f, A&&... a) {
    warning(fmt::format(f, std::forward<A>(a)...));
  }
  template <class... A>
  void errorf(fmt::format_string<A...> f, A&&... a) { error(fmt::format(f, std::forward<A>(a)...)); }

  // How many engine warnings and errors were logged so far (a strict run fails on any).
  size_t engineWarnings() const { return engineWarnings_; }
  size_t engineErrors() const { return engineErrors_; }

  void addSink(std::shared_ptr<LogSink> sink) { sinks_.push_back(std::move(sink)); }
  void removeSink(const std::shared_ptr<LogSink>& sink);
  void clearSinks() { sinks_.clear(); }
  // Exchanges the sinks with `other` (ScopedLogSilence holds them back this way).
  void swapSinks(std::vector<std::shared_ptr<LogSink>>& other) { sinks_.swap(other); }

 private:
  std::vector<std::shared_ptr<LogSink>> sinks_;
  size_t engineWarnings_ = 0, engineErrors_ = 0;
};

// The process's engine log (main thread only). It starts with no sinks.
Log& engineLog();

// Writes nothing to the engine log's sinks for the scope's lifetime (what is written
// meanwhile is dropped), then gives them back.
class ScopedLogSilence {
 public:
  ScopedLogSilence() { engineLog().swapSinks(held_); }
  ~ScopedLogSilence() { engineLog().swapSinks(held_); }
  ScopedLogSilence(const ScopedLogSilence&) = delete;
  ScopedLogSilence& operator=(const ScopedLogSilence&) = delete;

 private:
  std::vector<std::shared_ptr<LogSink>> held_;
};

// Installs a capture sink on the engine log for the scope's lifetime.
class ScopedLogCapture {
 public:
  ScopedLogCapture() : sink_(std::make_shared<CaptureSink>()) { engineLog().addSink(sink_); }
  ~ScopedLogCapture() { engineLog().removeSink(sink_); }
  ScopedLogCapture(const ScopedLogCapture&) = delete;
  ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;
  CaptureSink& operator*() { return *sink_; }
  CaptureSink* operator->() { return sink_.get(); }

 private:
  std::shared_ptr<CaptureSink> sink_;
};

}  // namespace adv
