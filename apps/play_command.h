#pragma once
// `adventure play`: runs a scene in a window with real input and sound, on the same frame
// loop as `adventure run`. Every input the engine takes is fed to it as a step of the steps
// file, at the frame that takes it, so `--record` can write the play-through as a steps file
// that `adventure run SCENE --input STEPS.json --frame-time S` replays to the same state.
#include <ostream>
#include <string>

#include "apps/run_command.h"

namespace adv {

class TypeRegistry;

struct PlayOptions {
  RunOptions run;      // scene, frames, frame time, seed, dump, log, data, prefs...
  std::string record;  // steps file to write on quit, "" for none
  bool uncapped = false;  // frames as fast as they come, not at the target frame rate
  bool measure = false;   // frame rate and frame-time spread on quit
  bool touch = false;     // the mouse plays as a finger on a touch screen
};

// The player's own keys, for the help text and the docs.
extern const char* const kPlayerKeysHelp;

// Returns the exit status: 0, or 2 with one message on `err` for a bad scene, option or
// output file, or when no window can be opened.
int playScene(const PlayOptions& options, const TypeRegistry& types, std::ostream& out,
              std::ostream& err);

}  // namespace adv
