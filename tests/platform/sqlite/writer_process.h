#pragma once
// A writer process killed with SIGKILL at a chosen moment, and SQLite's full check of the
// file it leaves: the common part of the stores' crash tests and benchmarks.
//
// The writer is a forked child running a function that opens its store, says it is ready,
// then writes, reporting the number of each write once the write has returned.
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace adv::testing {

class WriterReports {
 public:
  explicit WriterReports(int fd) : fd_(fd) {}
  void ready() { report(-1); }
  void report(int write) {
    if (::write(fd_, &write, sizeof write) != sizeof write) _exit(5);
  }

 private:
  int fd_;
};

// The child's work: its return is the child's exit status.
using WriterRun = std::function<int(WriterReports&)>;

struct WriterProcess {
  pid_t pid = -1;
  int reports = -1;  // the reading end of the child's reports
};

// Starts a writer and returns once it is ready to write (pid -1 when it cannot start).
inline WriterProcess startWriter(const WriterRun& run) {
  int ends[2];
  if (pipe(ends) != 0) return {};
  pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    WriterReports reports(ends[1]);
    _exit(run(reports));
  }
  close(ends[1]);
  int ready = 0;
  if (child < 0 || read(ends[0], &ready, sizeof ready) != sizeof ready) {
    close(ends[0]);
    if (child > 0) waitpid(child, nullptr, 0);
    return {};
  }
  return {child, ends[0]};
}

struct KilledWriter {
  bool killedMidway = false;  // the kill came before the writer's end
  std::vector<int> reports;   // the writes it reported done
};

// Kills the writer `delay` after it was ready and collects what it reported.
inline KilledWriter killAfter(WriterProcess writer, std::chrono::microseconds delay) {
  KilledWriter out;
  std::this_thread::sleep_for(delay);
  kill(writer.pid, SIGKILL);
  int status = 0;
  waitpid(writer.pid, &status, 0);
  out.killedMidway = WIFSIGNALED(status);
  for (int i; read(writer.reports, &i, sizeof i) == sizeof i;) out.reports.push_back(i);
  close(writer.reports);
  return out;
}

// How long a writer takes for all its writes, uninterrupted, from the moment it is ready.
inline std::chrono::microseconds timeWriter(const WriterRun& run) {
  WriterProcess writer = startWriter(run);
  auto start = std::chrono::steady_clock::now();
  int status = 0;
  waitpid(writer.pid, &status, 0);
  close(writer.reports);
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                               start);
}

// SQLite's full integrity check of the database at `path`, opened read-only.
inline bool passesIntegrityCheck(const std::string& path) {
  sqlite3* db = nullptr;
  bool ok = false;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
      ok = std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) == "ok";
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return ok;
}

}  // namespace adv::testing
