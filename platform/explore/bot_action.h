#pragma once
// The exploring bot's moves: one action drawn at random from what the frame offers, as the
// timed input a player's mouse, finger or keyboard would give.
//
// The kinds, each with its weight in the draw: a click (mouse) and a tap (touch) on an
// offered point, a double click, a hover (the mouse moved there and left), a drag with the
// mouse or a finger from one offered point to another (out of a scroll view when the
// start is in one, or along it to scroll it), the wheel over a scroll view, a key of those
// navigation and text fields take, text typed when a field is being typed in, and a wait.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/input/input.h"
#include "platform/math/vector.h"

namespace adv {

class Random;
struct PointerOffer;

enum class BotInputKind { MouseMove, MouseDown, MouseUp, Wheel, Touch, Key, Text };

// One piece of input, `offset` frames after the action's first frame.
struct BotInput {
  int64_t offset = 0;
  BotInputKind kind = BotInputKind::MouseMove;
  Vector2 position;     // MouseMove
  Touch touch;          // Touch
  float amount = 0;     // Wheel
  std::string key;      // Key
  std::u16string text;  // Text
};

struct BotAction {
  std::string label;  // "click /Chest", "wait 40", ...
  std::vector<BotInput> inputs;
  int64_t frames = 1;  // until the next action may begin (after the last input)
};

// The keys the bot presses: navigation between and within fields, and their editing keys.
const std::vector<std::string>& botKeys();

// Draws one action; `typing`: a text field is being typed in. `offering` gives the frame's
// pointer offers, and is called only for a move that needs them (they cost ray casts).
BotAction drawAction(const std::function<std::vector<PointerOffer>()>& offering, bool typing,
                     Random& random);

}  // namespace adv
