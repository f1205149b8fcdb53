#pragma once
// The state of a running game as a saved game holds it (JSON), and putting it back.
//
// What is kept: the scene's name; its root objects with the scene file each came from and
// whether it is kept through loads; every object (path, active flag, tag, layer, local
// position, rotation and scale) and every component (enabled, started, and each field
// content can set, written as in scene files); for each state machine its current state,
// which of that state's actions have finished, the progress of those still running
// (Action::saveProgress) and its variables; the global variables; the scaled game clock
// and time scale; the random generator; the screen size; the mouse position and what each
// pointer hovers, its last press and click count, and the selected object.
//
// What cannot be kept, and makes a save wait for the next frame end at which none of it is
// in flight (saveBlocker names the first one): a routine (a text being typed, a line
// logged after a delay, a wait for a scene load, a frame capture), a tween, an agent
// walking or waiting for its path, a scene load, a pointer pressed or dragging, and a
// state-machine action that cannot keep its progress.
//
// Putting it back (restoreGame) reads every scene file the roots came from, checks them
// whole, and only then replaces the running objects: the files' objects are built again,
// those the save does not hold are removed, and the saved values are set over the
// authored ones (only where they differ). Components that had started are started again
// with the log held back, without their state machines entering a state; routines they
// start are stopped. What the save names and the content no longer has (an object, a
// component, a state, a variable, a global) gets one warning naming it and is skipped;
// what the content has and the save does not keeps its authored value.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/result.h"

namespace adv {

class Scene;
class TypeRegistry;

// A root object of the running scene and the scene file it came from (a content-relative
// name, as scene loads take it).
struct RootOrigin {
  std::string name;
  std::string file;
  bool kept = false;  // kept through scene loads
};

inline constexpr int kSavedGameFormat = 1;

// Why the scene cannot be saved at this moment, or "" when it can.
std::string saveBlocker(Scene& scene);

nlohmann::json captureGame(Scene& scene, const TypeRegistry& types,
                           const std::vector<RootOrigin>& roots);

// Replaces the running scene's objects with the saved game's; on an error (a scene file
// missing or bad, a state that is not a saved game) the running scene is left as it was.
// Warnings for what no longer exists go to `warnings`. With `sameContent` (the save was
// made with this version of the content), objects and components the save does not hold
// were removed while the game ran and are removed again; otherwise those of the running
// scene's own file may be new and stay as authored. Call it outside the updates (a
// service's afterDestruction hook).
Result<void> restoreGame(Scene& scene, const TypeRegistry& types, const nlohmann::json& state,
                         bool sameContent, std::vector<std::string>& warnings);

}  // namespace adv
