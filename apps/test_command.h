#pragma once
// `adventure test DIR... [-j N] [--shard I/N] [--junit FILE.xml] [--results DIR]
// [--timeout S] [--coverage FILE.json] [--report FILE.html]`: runs the scene test cases found in the folders, each in a
// child process, prints one line per case (in the order of the sorted list; a failing one with its
// first difference) and "N passed, N failed". Exit status 0 when every case passed, 1 when one
// failed, 2 for bad options. The results folder gets the suite's summary (results.json).
#include <ostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

namespace adv {

struct TestCommandArgs {
  std::vector<std::string> places;
  std::string jobs, shard, junit, timeout, coverage, report;
  std::string results = "adventure-test-results";
  std::string program;  // the binary the runs are made with; "" for this one
};

// Declares the command and its options on the command line.
CLI::App* addTestCommand(CLI::App& app, TestCommandArgs& args);

int runTestCommand(const TestCommandArgs& args, std::ostream& out, std::ostream& err);

}  // namespace adv
