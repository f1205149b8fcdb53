#include "apps/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

extern char** environ;

namespace adv {
namespace {

// Owns the spawn attribute objects for one call.
struct SpawnSetup {
  posix_spawn_file_actions_t actions;
  SpawnSetup() { posix_spawn_file_actions_init(&actions); }
  ~SpawnSetup() { posix_spawn_file_actions_destroy(&actions); }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;
};

}  // namespace

Result<ChildOutcome> runChild(const std::vector<std::string>& argv, const std::string& outFile,
                              const std::string& errFile, double timeoutSeconds) {
  if (argv.empty()) return fail("no program to run");
  std::vector<char*> args;
  // A program cross-built for another processor, run here under a user-mode emulator, starts
  // its children through the same emulator: the kernel cannot run them itself.
  const char* emulator = std::getenv("ADVENTURE_EMULATOR");
  if (emulator && *emulator) args.push_back(const_cast<char*>(emulator));
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  SpawnSetup setup;
  constexpr int kWrite = O_WRONLY | O_CREAT | O_TRUNC;
  posix_spawn_file_actions_addopen(&setup.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&setup.actions, STDOUT_FILENO, outFile.c_str(), kWrite, 0644);
  posix_spawn_file_actions_addopen(&setup.actions, STDERR_FILENO, errFile.c_str(), kWrite, 0644);

  const auto started = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (int e = posix_spawn(&pid, args[0], &setup.actions, nullptr, args.data(), environ); e != 0)
    return fail(std::string("cannot run ") + args[0] + ": " + std::strerror(e));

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
    if (!outcome.timedOut && elapsed() > timeoutSeconds) {
      outcome.timedOut = true;
      kill(pid, SIGKILL);
    }
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::microseconds(20000));
  }
  outcome.seconds = elapsed();
  outcome.status = WIFEXITED(status)     ? WEXITSTATUS(status)
                   : WIFSIGNALED(status) ? 128 + WTERMSIG(status)
                                         : 1;
  return outcome;
}

std::string ownProgram() {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : self.string();
}

}  // namespace adv
