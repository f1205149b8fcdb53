#pragma once
// Turns the window's SDL events into what the engine's input takes, and into the player's
// own commands. Positions are engine screen pixels: from the bottom-left corner, the top row
// of the window at height - 1. Keys carry the names the input and steps files use ("a",
// "space", "left"); a key without such a name, and key repeats, give nothing.
//
// The player's own keys never reach the game: F5 pauses and resumes, F6 runs one frame
// while paused, F8 shows or hides the live state overlay, F12 writes the frame to a PNG file, F10 (or
// closing the window) quits.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include <SDL.h>

#include "platform/input/input.h"
#include "platform/math/vector.h"

namespace adv {

enum class PlayerCommand { Pause, Step, Screenshot, Quit, ShowState };

struct WindowInput {
  enum class Kind { MouseMove, MouseDown, MouseUp, Wheel, Key, Touch, Text, Composition, Command };
  Kind kind = Kind::MouseMove;
  Vector2 position;     // MouseMove
  int button = 0;       // MouseDown, MouseUp: 0 left, 1 right, 2 middle
  float wheel = 0;      // Wheel: positive is away from the user
  std::string key;      // Key
  Touch touch;          // Touch
  std::u16string text;  // Text (committed), Composition (being composed; "" ends it)
  PlayerCommand command = PlayerCommand::Quit;
};

// Gives each finger on the screen a small id, the lowest free one, for as long as it
// touches (the input and steps files count fingers from 0).
class FingerIds {
 public:
  int down(SDL_FingerID finger);
  // The finger's id; a finger that was never seen down gets one now.
  int moved(SDL_FingerID finger) { return down(finger); }
  int up(SDL_FingerID finger);

 private:
  std::map<SDL_FingerID, int> ids_;
};

// The key's name for the input, or "" when the game has no name for it.
std::string keyNameOf(SDL_Keycode key);

// What one SDL event means for a window `width` x `height` pixels, or nothing. The mouse
// events SDL makes up from touches are nothing (the touches themselves are the input), and
// with `mouseIsTouch` so are the mouse's own: its touches stand for it.
std::optional<WindowInput> translateEvent(const SDL_Event& event, int width, int height,
                                          FingerIds& fingers, bool mouseIsTouch = false);

}  // namespace adv
