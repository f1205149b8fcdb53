#pragma once
// What the command line says to a person who typed it wrong or asked for help: the list of
// commands, and one line for a usage error in the project's message style.
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

namespace adv {

// "adventure: commands:" with each command and its one-line description, then where the
// options are described (--help).
std::string commandList(const CLI::App& app);

// One line for a command line the parser refused, naming the command it was for, the
// option or argument it did not take (suggesting the nearest option), and its --help.
std::string usageErrorLine(const CLI::App& app, const CLI::ParseError& e);

// The command of that name, or null.
const CLI::App* findCommand(const CLI::App& app, const std::string& name);

// The first argument when it names no command (nor an option), so that "adventure frob" is
// told so; empty when it does.
std::string unknownCommand(const CLI::App& app, const std::vector<std::string>& args);

}  // namespace adv
