/*
 * Declares the command tree with CLI11, parses the command line into local option structs, and
 * hands control to the function of the chosen command, whose return value becomes the exit status.
 * The parser writes straight into those locals through references, so they are declared before the
 * options that bind them and live until the command has returned. The scene commands run, play and
 * explore share one set of options, whose numbers stay text until finishRunOptions converts them
 * after parsing. The first word is looked at before the parser runs, so a missing or misspelt
 * command gets its own message.
 */
#include "apps/adventure.h"

#include <cmath>

#include <CLI/CLI.hpp>

#include "apps/check_command.h"
#include "apps/gameplay_types.h"
#include "apps/command_line_help.h"
#include "apps/graph_command.h"
#include "apps/explore_command.h"
#include "apps/input_script.h"
#include "apps/parse_whole.h"
#include "apps/play_command.h"
#include "apps/report_command.h"
#include "apps/run_command.h"
#include "apps/test_command.h"
#include "apps/type_pages.h"
#include "apps/types_command.h"
#include "platform/device/device_locale.h"
#include "platform/reflect/type_registry.h"

namespace adv {
namespace {

// Holds option values as typed. An empty string means the option was not given, which is why
// finishRunOptions tests for empty before it converts.
struct RunArgs {
  std::string frames, frameTime, seed, deviceLocale;
  std::vector<std::string> screenshots;
};

// Turns the run command's option text into options; an error names the option.
Result<void> finishRunOptions(const RunArgs& args, RunOptions& options) {
  // An option left out keeps the default already in `options`. Zero frames is refused like a
  // negative count: "0" parses but fails n < 1, while "1" and kMaxFrames itself pass.
  if (!args.frames.empty()) {
    int64_t n = 0;
    if (!parseWhole(args.frames, n) || n < 1 || n > kMaxFrames)
      return fail("--frames: expected a whole number from 1 to " + std::to_string(kMaxFrames) +
                  ", got " + args.frames);
    options.frames = n;
  }
  if (!args.frameTime.empty()) {
    double s = 0;
    // The isfinite test is needed beside s <= 0, because that comparison is false for a NaN and
    // for positive infinity, and either would otherwise become the frame time.
    if (!parseWhole(args.frameTime, s) || !std::isfinite(s) || s <= 0)
      return fail("--frame-time: expected a number of seconds above 0, got " + args.frameTime);
    options.frameTime = s;
  }
  // Screenshots are appended in the order typed, and the first one that does not parse ends the
  // conversion. Its error text is passed on as it is, without an option name put in front here.
  for (const std::string& text : args.screenshots) {
    auto shot = parseScreenshot(text);
    if (!shot) return fail(shot.error());
    options.screenshots.push_back(std::move(*shot));
  }
  if (!args.seed.empty()) {
    // Unsigned 64-bit, so the whole range named in the message fits; an int64_t would lose the
    // upper half.
    uint64_t seed = 0;
    if (!parseWhole(args.seed, seed))
      return fail("--seed: expected a whole number from 0 to 18446744073709551615, got " +
                  args.seed);
    options.seed = seed;
  }
  if (!args.deviceLocale.empty()) {
    // What is stored is the canonical form of the tag, not the text as typed.
    auto tag = canonicalLocaleTag(args.deviceLocale);
    if (!tag) return fail("--device-locale: " + tag.error());
    options.deviceLocale = *tag;
  }
  return {};
}

}  // namespace

// Works in stages: declare commands, deal with the first word, parse, dispatch. Wrong usage
// returns 2 with a message on `err`, an exception that reaches the last handlers returns 1, and
// requested help goes to `out` with 0.
int adventureMain(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  CLI::App app{"Runs adventure scenes headless or in a window, and lists the types content can use."};
  app.name("adventure");
  // Exactly one command must be given. The dispatch at the end relies on this when it takes
  // whatever is left over to be run.
  app.require_subcommand(1);

  // Bound by run, play and explore alike. They cannot overwrite each other's values, since one
  // command line selects one of them.
  RunOptions options;
  RunArgs runArgs;
  CLI::App* run = app.add_subcommand("run", "Runs a scene headless from scripted input.");
  // The options of running a scene, which the window player shares.
  // The explorer takes the content options alone (each of its runs makes its own input).
  auto addSceneOptions = [&](CLI::App* command, bool contentOnly = false) {
    command->add_option("scene", options.scene, "Scene file (JSON)")
        ->required()
        ->type_name("SCENE.json");
    // With contentOnly, the options for input, frame count, dump, log, prefs, saves and coverage
    // are never declared, so the parser refuses them for that command.
    if (!contentOnly) {
      command->add_option("--input", options.input, "Steps file (JSON): timed input and calls")
          ->type_name("STEPS.json");
      command->add_option("--frames", runArgs.frames, "Frames to run (default: through the last step)")
          ->type_name("N");
    }
    command->add_option("--frame-time", runArgs.frameTime, "Seconds per frame (default 1/60)")
        ->type_name("S");
    command->add_option("--seed", runArgs.seed, "Seed of the engine's random numbers (default 0)")
        ->type_name("N");
    if (!contentOnly) {
      command->add_option("--dump", options.dump, "Write the state after the last frame here (JSON)")
          ->type_name("STATE.json");
      command->add_option("--log", options.log, "Write the log here instead of the standard output")
          ->type_name("FILE");
    }
    command->add_option("--data", options.data, "The read-only data folder")->type_name("DIR");
    if (!contentOnly) {
      command->add_option("--prefs", options.prefs,
                          "Keep the player's settings in this file (default: in memory for the run)")
          ->type_name("FILE");
      command->add_option("--saves", options.saves,
                          "Keep the saved games in this file (default: in memory for the run)")
          ->type_name("FILE");
    }
    command->add_option("--device-locale", runArgs.deviceLocale,
                        "The device's locale, a language tag (default: the machine's)")
        ->type_name("TAG");
    command->add_option("--publisher", options.publisher,
                        "Script the account services' answers (default: a healthy device)")
        ->type_name("ANSWERS.json");
    if (!contentOnly)
      command->add_option("--coverage", options.coverage,
                          "Write the state machines' coverage here (JSON); its summary goes to stderr")
          ->type_name("COVERAGE.json");
    // An empty value would read as the option left out: it is refused instead.
    const CLI::Validator notEmpty(
        [](const std::string& value) { return value.empty() ? "expected a value, got \"\"" : ""; },
        "", "not empty");
    // Goes over the options the command has at this moment, so one added after addSceneOptions
    // returns does not get the check. The positional scene is passed over, and so are flags, whose
    // expected minimum is 0 values.
    for (CLI::Option* o : command->get_options())
      if (!o->get_positional() && o->get_expected_min() > 0) o->check(notEmpty);
  };
  addSceneOptions(run);
  // A vector option would by default go on taking the words after it. With expected(1),
  // "--screenshot 10:a.png scene.json" leaves scene.json to be the scene, and TakeAll keeps the
  // values of repeated flags.
  run->add_option("--screenshot", runArgs.screenshots,
                  "Write frame N (or the last) as drawn at its end to a PNG file; repeatable")
      ->type_name("N:FILE.png")
      ->expected(1)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  run->add_flag("--strict", options.strict,
                "Exit 1 when the engine logged a warning or an error (the game's own lines aside)");

  // Its `run` member stays at the defaults until dispatch, where the converted scene options are
  // copied in.
  PlayOptions playOptions;
  CLI::App* play = app.add_subcommand("play", "Plays a scene in a window, with sound.");
  play->footer(kPlayerKeysHelp);
  addSceneOptions(play);
  play->add_option("--record", playOptions.record,
                   "Write the play-through here as a steps file that adventure run replays")
      ->type_name("STEPS.json");
  play->add_flag("--uncapped", playOptions.uncapped,
                 "Run frames as fast as they come, not at the target frame rate");
  play->add_flag("--measure", playOptions.measure,
                 "On quit, print the frame rate and the median and 99th-percentile frame time");
  play->add_flag("--touch", playOptions.touch,
                 "Play as on a touch screen: the mouse is a finger, and only touches are input");

  TestCommandArgs testArgs;
  CLI::App* test = addTestCommand(app, testArgs);

  ExploreCommandArgs exploreArgs;
  CLI::App* explore = addExploreCommand(app, exploreArgs);
  // Comes after addExploreCommand, so the check for empty values also covers value options which
  // that call put on the command.
  addSceneOptions(explore, true);

  // Stays empty when no name is typed, which selects the full list during dispatch.
  std::string typeName;
  CLI::App* types = app.add_subcommand("types", "Lists the registered types, or one type.");
  types->add_option("name", typeName, "A type to describe")->type_name("NAME");
  std::string pagesFolder;
  types
      ->add_option("--markdown", pagesFolder,
                   "Write a docs page per component family into this folder")
      ->type_name("DIR");

  CheckOptions checkOptions;
  CLI::App* check = app.add_subcommand(
      "check", "Checks scenes without running a frame: what the loader refuses, and warnings.");
  check->add_option("scene", checkOptions.scenes, "Scene files (JSON)")
      ->required()
      ->type_name("SCENE.json");
  // Other words are refused while parsing, so checkScenes can treat whatever is not "json" as
  // text.
  check->add_option("--format", checkOptions.format, "Findings as text lines or one JSON report")
      ->check(CLI::IsMember({"text", "json"}))
      ->type_name("FORMAT");

  GraphCommandArgs graphArgs;
  CLI::App* graph = addGraphCommand(app, graphArgs);
  ReportCommandArgs reportArgs;
  CLI::App* report = addReportCommand(app, reportArgs);

  // No command, "help" and a misspelt command get the list of commands.
  std::vector<std::string> words(argv + std::min(argc, 1), argv + argc);
  // The words begin after the program name; min(argc, 1) keeps that range valid even when argc is
  // 0.
  if (words.empty()) {
    err << commandList(app);
    return 2;
  }
  // "help" alone prints the command list and "help run" prints the help of run. `about` stays null
  // unless exactly one word follows and it names a command.
  if (words.front() == "help") {
    const CLI::App* about = words.size() == 2 ? findCommand(app, words[1]) : nullptr;
    if (words.size() == 1 || about) {
      out << (about ? about->help(app.get_name()) : commandList(app));
      return 0;
    }
    std::vector<std::string> rest(words.begin() + 1, words.end());
    // Two words here mean that the second named no command. Otherwise there were too many: "help
    // run play" reports that it got 2.
    err << (words.size() == 2 ? unknownCommand(app, rest)
                              : "adventure help: expected one command, got " +
                                    std::to_string(rest.size()) + " (adventure help)")
        << '\n';
    return 2;
  }
  if (std::string line = unknownCommand(app, words); !line.empty()) {
    err << line << '\n';
    return 2;
  }

  // Both help requests derive from ParseError in CLI11, so their handlers must stand before it, or
  // asking for help would be reported as a usage error. app.help() describes the selected
  // subcommand if there is one, so "adventure run --help" shows the options of run.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    out << app.help();
    return 0;
  } catch (const CLI::CallForAllHelp&) {
    out << app.help("", CLI::AppFormatMode::All);
    return 0;
  } catch (const CLI::ParseError& e) {
    err << usageErrorLine(app, e) << '\n';
    return 2;
  }

  try {
    // Goes ahead of the registry because this command takes no types; the commands after it all
    // receive the filled registry.
    if (*test) return runTestCommand(testArgs, out, err);
    TypeRegistry registry;
    registerAllTypes(registry);
    if (*types) {
      // The folder is tested first, so --markdown takes precedence over a type name given with it.
      if (!pagesFolder.empty()) {
        if (auto r = writeTypePages(registry, pagesFolder); !r) {
          err << "adventure: types: --markdown: " << r.error() << '\n';
          return 2;
        }
        return 0;
      }
      if (typeName.empty()) {
        listTypes(registry, out);
        return 0;
      }
      return describeType(registry, typeName, out, err);
    }
    if (*check) return checkScenes(checkOptions, registry, out, err);
    if (*graph) return runGraphCommand(graphArgs, registry, out, err);
    if (*report) return runReportCommand(reportArgs, registry, out, err);
    // Only explore, play and run get this far, so the other commands never convert or refuse scene
    // options.
    if (auto r = finishRunOptions(runArgs, options); !r) {
      err << "adventure: " << r.error() << '\n';
      return 2;
    }
    if (*explore) return runExploreCommand(exploreArgs, options, registry, out, err);
    if (*play) {
      // Has to follow finishRunOptions: this is a copy, and values converted later would not reach
      // it.
      playOptions.run = options;
      return playScene(playOptions, registry, out, err);
    }
    return runScene(options, registry, out, err);
  } catch (const TypeRegistrationError& e) {
    err << "adventure: type registration refused: " << e.what() << '\n';
    return 1;
  } catch (const std::exception& e) {
    err << "adventure: internal error: " << e.what() << '\n';
    return 1;
  }
}

// Puts the program name in front, as main's argv has it. The pointers refer to the strings in
// `args`, which outlive the call.
int adventureMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::vector<const char*> argv{"adventure"};
  for (auto& a : args) argv.push_back(a.c_str());
  return adventureMain(static_cast<int>(argv.size()), argv.data(), out, err);
}

}  // namespace adv
