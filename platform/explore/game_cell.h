#pragma once
// What the exploring bot counts as one state of a game (a cell): not its pixels but its
// flow. A cell is made of
//   - the scene running (its name);
//   - the current state of every state machine on an active object, by object path and
//     machine name;
//   - the state machines' variables and the scene's globals of the kinds that change
//     seldom: bool, int (exact from -16 to 16, else by powers of two, so that a counter
//     does not make a cell of every count), string and object;
//   - whether each interactive object (tagged "up") is active.
// Floats, vectors and colours are left out: they move every frame a walk or a tween lasts.
// Two frames with the same cell have the same `id`, a 64-bit hash written in hex.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace adv {

class Fsm;
class Scene;

// A state that ends the game: `machine` a state-machine reference ("/Ending#Fsm:Flow"), or
// "" for any state machine; `state` the state's name.
struct EndingState {
  std::string machine, state;
};

// Reads "OBJECT#Fsm:MACHINE:STATE" or a bare "STATE"; an error names what was expected.
struct EndingParse {
  bool ok = false;
  EndingState ending;
  std::string error;
};
EndingParse parseEndingState(const std::string& text);

struct GameCell {
  std::string id;                      // 16 hex digits
  nlohmann::ordered_json description;  // the parts above, readable
  bool ending = false;                 // some state machine is in an ending state
  bool endingKnown = false;            // some state machine has an ending state
};

// The reference of a state machine as a path ("/Door#Fsm:State").
std::string machineReference(const Fsm& fsm);

// The cell of the scene as it is now. A state is an ending when it is marked so in the
// scene ("ending": true) or named in `endings`.
GameCell readGameCell(Scene& scene, const std::vector<EndingState>& endings);

}  // namespace adv
