/*
 * Words the command list and the usage errors from the CLI::App itself, so that names and
 * descriptions are those registered there. For a usage error it finds the command being parsed,
 * then chooses the wording from the leftover arguments and the type of the exception, falling back
 * on the exception's own message. An unknown command is found from the raw arguments instead. Both
 * kinds of error end in the same bracketed hint and --help pointer.
 */
#include "apps/command_line_help.h"

#include <algorithm>
#include <cctype>

#include "platform/core/nearest_name.h"

namespace adv {
namespace {

// Called with a filter, get_subcommands looks through the registered commands; without one it
// returns those found on the line. Hence the filter that accepts everything.
std::vector<std::string> commandNames(const CLI::App& app) {
  std::vector<std::string> names;
  for (const CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; }))
    names.push_back(sub->get_name());
  return names;
}

// CLI11 keeps long names without their dashes, which are put back here to compare with what was
// typed. Short names are left out.
std::vector<std::string> optionNames(const CLI::App& command) {
  std::vector<std::string> names;
  for (const CLI::Option* o : command.get_options())
    for (auto& n : o->get_lnames()) names.push_back("--" + n);
  return names;
}

// The command being parsed when the error came: the last one named on the line.
const CLI::App& commandOf(const CLI::App& app) {
  // With no command parsed the app itself comes back. Callers tell the two cases apart by address,
  // so this must stay a reference.
  auto parsed = app.get_subcommands();
  return parsed.empty() ? app : *parsed.back();
}

std::string helpPointer(const CLI::App& app, const CLI::App& command) {
  std::string line = app.get_name();
  if (&command != &app) line += " " + command.get_name();
  return line + " --help";
}

// Ends a message with its hint and where to read more, in one pair of brackets.
std::string withPointer(std::string hint, const std::string& pointer) {
  if (hint.empty()) return " (" + pointer + ")";
  // Drops the hint's closing bracket so that the pointer fits inside: " (h)" and "p" become " (h;
  // p)".
  hint.pop_back();
  return hint + "; " + pointer + ")";
}

}  // namespace

std::string commandList(const CLI::App& app) {
  std::string out = app.get_description() + "\n\ncommands:\n";
  // The longest name sets the column: if it has 5 letters, a name of 3 is followed by 4 spaces.
  size_t width = 0;
  auto names = commandNames(app);
  for (auto& n : names) width = std::max(width, n.size());
  for (auto& n : names)
    out += "  " + n + std::string(width + 2 - n.size(), ' ') +
           app.get_subcommand(n)->get_description() + "\n";
  out += "\n" + app.get_name() + " COMMAND --help describes a command's options.\n";
  return out;
}

std::string usageErrorLine(const CLI::App& app, const CLI::ParseError& e) {
  const CLI::App& command = commandOf(app);
  std::string who = app.get_name() + (&command == &app ? "" : " " + command.get_name());
  std::string what, hint;
  auto extras = command.remaining();
  auto option = std::find_if(extras.begin(), extras.end(),
                             [](const std::string& a) { return a.starts_with("-"); });
  // A leftover option is reported first, whatever the type of the exception, since it can be named
  // exactly.
  if (option != extras.end()) {
    // "--frames=5" is cut to "--frames", so that the value does not spoil the search for a near
    // name.
    std::string name = option->substr(0, option->find('='));
    what = "unknown option " + name;
    hint = nameHint(name, optionNames(command));
  } else if (dynamic_cast<const CLI::ExtrasError*>(&e) && !extras.empty()) {
    what = "unexpected argument \"" + extras.front() + "\"";
  } else if (dynamic_cast<const CLI::RequiredError*>(&e) && &command == &app) {
    std::string names;
    for (auto& n : commandNames(app)) names += (names.empty() ? "" : ", ") + n;
    what = "a command is needed: " + names;
  } else if (dynamic_cast<const CLI::ArgumentMismatch*>(&e)) {
    std::string message = e.what();
    // Keeps what stands before the first colon; a message without a colon is kept whole.
    what = message.substr(0, message.find(':')) + ": a value is needed";
  }
  if (what.empty()) {
    what = e.what();
    // The cast matters because tolower is undefined for negative char values.
    if (!what.empty())
      what[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(what[0])));
  }
  return who + ": " + what + withPointer(hint, helpPointer(app, command));
}

const CLI::App* findCommand(const CLI::App& app, const std::string& name) {
  for (const CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; }))
    if (sub->get_name() == name) return sub;
  return nullptr;
}

std::string unknownCommand(const CLI::App& app, const std::vector<std::string>& args) {
  // No argument, or an option in first place, is left to the parser to judge.
  if (args.empty() || args.front().starts_with("-")) return {};
  if (findCommand(app, args.front())) return {};
  auto names = commandNames(app);
  return app.get_name() + ": unknown command \"" + args.front() + "\"" +
         withPointer(nameHint(args.front(), names, "commands"), app.get_name() + " --help");
}

}  // namespace adv
