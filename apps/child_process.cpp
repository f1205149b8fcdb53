/*
 * Runs work in child processes in two ways: runChild starts another program and blocks until it
 * ends, while runForked keeps a pool of forked copies of this process busy. Both poll with waitpid
 * and WNOHANG instead of blocking, so that they can watch the clock, and both go on polling after
 * a kill until the child is reaped. An exit code is reported as it is, and death by a signal as
 * 128 plus its number.
 */
#include "apps/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <thread>

// Handed to posix_spawn so that the child inherits this process's environment.
extern char** environ;

namespace adv {
namespace {

// Owns the spawn attribute objects for one call.
struct SpawnSetup {
  posix_spawn_file_actions_t actions;
  SpawnSetup() { posix_spawn_file_actions_init(&actions); }
  ~SpawnSetup() { posix_spawn_file_actions_destroy(&actions); }
  // A copy would destroy the same actions object twice.
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;
};

}  // namespace

Result<ChildOutcome> runChild(const std::vector<std::string>& argv, const std::string& outFile,
                              const std::string& errFile, double timeoutSeconds) {
  if (argv.empty()) return fail("no program to run");
  std::vector<char*> args;
  // These pointers borrow the strings of `argv`, which outlive the call. The cast only satisfies
  // posix_spawn's signature, and the null pointer pushed afterwards ends the list.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  SpawnSetup setup;
  // The output files are never written through a symbolic link put in their place.
  constexpr int kWrite = O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW;
  posix_spawn_file_actions_addopen(&setup.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&setup.actions, STDOUT_FILENO, outFile.c_str(), kWrite, 0644);
  posix_spawn_file_actions_addopen(&setup.actions, STDERR_FILENO, errFile.c_str(), kWrite, 0644);

  const auto started = std::chrono::steady_clock::now();
  pid_t pid = 0;
  // args[0] is taken as a path, with no search of PATH. posix_spawn returns its error number, so
  // errno is not consulted.
  if (int e = posix_spawn(&pid, args[0], &setup.actions, nullptr, args.data(), environ); e != 0)
    return fail("cannot run " + argv[0] + ": " + std::strerror(e));

  ChildOutcome outcome;
  auto elapsed = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  };
  // Polled, with a short pause that grows to 20 ms, so that a quick child is seen at once
  // and a hung one is killed on time.
  auto pause = std::chrono::microseconds(200);
  int status = 0;
  for (;;) {
    pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == pid) break;
    if (r < 0 && errno != EINTR)
      return fail(std::string("waiting for a child: ") + std::strerror(errno));
    // The flag makes sure the kill is sent once. The loop then continues, because the killed child
    // must still be collected by waitpid.
    if (!outcome.timedOut && elapsed() > timeoutSeconds) {
      outcome.timedOut = true;
      kill(pid, SIGKILL);
    }
    std::this_thread::sleep_for(pause);
    // Doubles from 200 microseconds: 400, 800 and so on to 12800, then stays at 20000.
    pause = std::min(pause * 2, std::chrono::microseconds(20000));
  }
  outcome.seconds = elapsed();
  // A child killed at the timeout normally gives 137, which is 128 + 9 for SIGKILL.
  outcome.status = WIFEXITED(status)     ? WEXITSTATUS(status)
                   : WIFSIGNALED(status) ? 128 + WTERMSIG(status)
                                         : 1;
  return outcome;
}

// Each round fills the free slots with new copies, then polls the running ones once, and sleeps
// only if none of them ended.
std::vector<Result<ChildOutcome>> runForked(const std::vector<std::function<int()>>& bodies,
                                            size_t parallel, double timeoutSeconds) {
  using Clock = std::chrono::steady_clock;
  struct Running {
    size_t index;
    pid_t pid;
    Clock::time_point started;
    bool killed = false;
  };
  // Filled up front so that outcomes can be stored by index, in whatever order the copies end.
  std::vector<Result<ChildOutcome>> outcomes(bodies.size(), fail("not run"));
  std::vector<Running> running;
  size_t next = 0;
  // With 0 no copy would ever start and the loop below would not end.
  parallel = std::max<size_t>(parallel, 1);
  // What the caller has buffered is written once, not once more by every copy.
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  auto pause = std::chrono::microseconds(100);
  while (next < bodies.size() || !running.empty()) {
    while (next < bodies.size() && running.size() < parallel) {
      pid_t pid = fork();
      if (pid == 0) {
        // Remains 1 when the body throws a std::exception.
        int status = 1;
        try {
          status = bodies[next]();
        } catch (const std::exception& e) {
          std::fprintf(stderr, "internal error: %s\n", e.what());
        }
        // _exit does not flush stdio, so what the body printed through it has to be flushed first.
        std::fflush(nullptr);
        _exit(status);
      }
      // The failure is recorded for this body alone, and the next one is still tried.
      if (pid < 0) {
        outcomes[next] = fail(std::string("cannot fork: ") + std::strerror(errno));
        ++next;
        continue;
      }
      running.push_back({next++, pid, Clock::now()});
      pause = std::chrono::microseconds(100);
    }
    bool reaped = false;
    for (size_t i = 0; i < running.size();) {
      Running& r = running[i];
      int status = 0;
      pid_t done = waitpid(r.pid, &status, WNOHANG);
      double seconds = std::chrono::duration<double>(Clock::now() - r.started).count();
      // A waitpid error other than EINTR also ends the entry, with status 1; otherwise it would
      // stay in `running` for good.
      if (done == r.pid || (done < 0 && errno != EINTR)) {
        ChildOutcome outcome;
        outcome.timedOut = r.killed;
        outcome.seconds = seconds;
        outcome.status = done < 0              ? 1
                         : WIFEXITED(status)   ? WEXITSTATUS(status)
                         : WIFSIGNALED(status) ? 128 + WTERMSIG(status)
                                               : 1;
        outcomes[r.index] = outcome;
        // The next entry moves into position i, so i is not advanced. `r` must not be used after
        // this.
        running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
        reaped = true;
        continue;
      }
      if (!r.killed && seconds > timeoutSeconds) {
        r.killed = true;
        kill(r.pid, SIGKILL);
      }
      ++i;
    }
    if (!reaped) {
      std::this_thread::sleep_for(pause);
      pause = std::min(pause * 2, std::chrono::microseconds(5000));
    }
  }
  return outcomes;
}

// Reads the Linux /proc link; an empty string means it could not be read.
std::string ownProgram() {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : self.string();
}

}  // namespace adv
