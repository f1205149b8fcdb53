#pragma once
// Runs a program as a child process from an argument vector (never through a shell), with
// its standard input from /dev/null and its output and errors written to files.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/result.h"

namespace adv {

struct ChildOutcome {
  int status = 0;         // the exit status, or 128 + the signal that ended it
  bool timedOut = false;  // it ran past the time allowed and was killed
  double seconds = 0;     // how long it ran
};

// Waits for the child, killing it after `timeoutSeconds`. The error tells why it could not
// be started.
Result<ChildOutcome> runChild(const std::vector<std::string>& argv, const std::string& outFile,
                              const std::string& errFile, double timeoutSeconds);

// Runs each body in a copy of this process made by fork(), at most `parallel` at once; the
// body's return value is the copy's exit status. A copy still running after
// `timeoutSeconds` is killed. The outcomes come in the order of `bodies`. Only for a
// process with no other thread: the copies start with the caller's memory and end without
// running the exit handlers or flushing the caller's streams.
std::vector<Result<ChildOutcome>> runForked(const std::vector<std::function<int()>>& bodies,
                                            size_t parallel, double timeoutSeconds);

// The running program's own file (for running it again as a child).
std::string ownProgram();

}  // namespace adv
