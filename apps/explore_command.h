#pragma once
// `adventure explore SCENE [--budget S | --frames N] [-j N] [--seed N] [--out DIR]
// [--ending STATE]...` (and run's content options): a bot plays the game on its own,
// keeps an archive of the game's states it reached, goes back to the seldom visited ones by
// replaying their steps and explores on from there. It reports crashes, hangs, error lines
// of the log and dead ends, each as shortened steps that `adventure run` replays, and the
// states and transitions it never reached (docs/explore.md). Exit status 0 when it found
// nothing, 1 when it found something, 2 for bad options or a scene that cannot run.
#include <ostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

namespace adv {

struct RunOptions;
class TypeRegistry;

struct ExploreCommandArgs {
  std::string budget, frames, jobs, episode, hang, tries;
  std::string out = "adventure-explore";
  std::vector<std::string> endings;
};

// Declares the command and its own options; the content options are run's, added by the
// caller.
CLI::App* addExploreCommand(CLI::App& app, ExploreCommandArgs& args);

int runExploreCommand(const ExploreCommandArgs& args, const RunOptions& run,
                      const TypeRegistry& types, std::ostream& out, std::ostream& err);

}  // namespace adv
