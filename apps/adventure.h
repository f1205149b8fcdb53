#pragma once
// The `adventure` command line:
//   adventure run SCENE.json [--input STEPS.json] [--frames N] [--frame-time S] [--seed N]
//                            [--dump STATE.json] [--log FILE] [--data DIR] [--prefs FILE]
//                            [--device-locale TAG] [--coverage COVERAGE.json]
//   adventure test DIR... [-j N] [--shard I/N] [--junit FILE.xml] [--results DIR]
//   adventure types [NAME]
// Exit status 0 on success, 2 with one message on `err` for bad options or input.
#include <ostream>
#include <string>
#include <vector>

namespace adv {

int adventureMain(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
// The same with the arguments after the program name.
int adventureMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace adv
