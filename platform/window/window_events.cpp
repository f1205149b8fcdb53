/*
 * Turns SDL events into the player's input records, each event giving one record or none.
 * translateEvent first drops the mouse events that touches stand in for, then chooses by event
 * type, with small helpers for keys, buttons and positions. Finger events also go through the
 * caller's FingerIds, which remembers the fingers that are down between calls, so events have to
 * be passed in the order they happened.
 */
#include "platform/window/window_events.h"

#include <array>
#include <cmath>
#include <utility>

#include "platform/text/utf.h"

namespace adv {
namespace {

// Keys whose names keyNameOf cannot take from the key code itself. The count in the type has to
// grow with the list, or it does not compile.
constexpr std::array<std::pair<SDL_Keycode, std::string_view>, 21> kNamedKeys = {{
    {SDLK_BACKSPACE, "backspace"}, {SDLK_TAB, "tab"},       {SDLK_RETURN, "return"},
    {SDLK_ESCAPE, "escape"},       {SDLK_SPACE, "space"},   {SDLK_DELETE, "delete"},
    {SDLK_UP, "up"},               {SDLK_DOWN, "down"},     {SDLK_RIGHT, "right"},
    {SDLK_LEFT, "left"},           {SDLK_HOME, "home"},     {SDLK_END, "end"},
    {SDLK_KP_ENTER, "enter"},      {SDLK_INSERT, "insert"}, {SDLK_PAGEUP, "page up"},
    {SDLK_PAGEDOWN, "page down"},  {SDLK_LSHIFT, "left shift"}, {SDLK_RSHIFT, "right shift"},
    {SDLK_LCTRL, "left ctrl"},     {SDLK_RCTRL, "right ctrl"},  {SDLK_LALT, "left alt"},
}};

// translateEvent looks here before it names a key, so a key in this list gives its command and no
// key input.
constexpr std::array<std::pair<SDL_Keycode, PlayerCommand>, 5> kPlayerKeys = {{
    {SDLK_F5, PlayerCommand::Pause},
    {SDLK_F6, PlayerCommand::Step},
    {SDLK_F8, PlayerCommand::ShowState},
    {SDLK_F12, PlayerCommand::Screenshot},
    {SDLK_F10, PlayerCommand::Quit},
}};

WindowInput command(PlayerCommand c) {
  WindowInput in;
  in.kind = WindowInput::Kind::Command;
  in.command = c;
  return in;
}

// SDL counts rows from the top; the engine counts pixels from the bottom-left corner.
Vector2 screenPoint(float x, float y, int height) {
  // The bottom row is 0, hence the - 1: in a window 600 pixels high, row 0 becomes 599 and row 599
  // becomes 0.
  return {x, static_cast<float>(height - 1) - y};
}

std::optional<int> buttonOf(uint8_t sdlButton) {
  // SDL numbers the middle button before the right one and the engine after it, so subtracting 1
  // would swap the two.
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return std::nullopt;
  }
}

std::optional<WindowInput> fingerInput(const SDL_TouchFingerEvent& f, int width, int height,
                                       FingerIds& fingers) {
  WindowInput in;
  in.kind = WindowInput::Kind::Touch;
  // Finger positions are fractions of the window, 0 to 1 from its top-left corner.
  in.touch.position = screenPoint(f.x * static_cast<float>(width), f.y * static_cast<float>(height),
                                  height);
  // Tested before `fingers` is used, so an event dropped here neither takes nor frees a number.
  if (!std::isfinite(in.touch.position.x) || !std::isfinite(in.touch.position.y))
    return std::nullopt;
  if (f.type == SDL_FINGERDOWN) {
    in.touch.fingerId = fingers.down(f.fingerId);
    in.touch.phase = TouchPhase::Began;
  } else if (f.type == SDL_FINGERMOTION) {
    in.touch.fingerId = fingers.moved(f.fingerId);
    in.touch.phase = TouchPhase::Moved;
  } else {
    in.touch.fingerId = fingers.up(f.fingerId);
    in.touch.phase = TouchPhase::Ended;
  }
  return in;
}

}  // namespace

// Gives a finger the lowest number that no other finger holds; a finger already known keeps the
// one it has.
int FingerIds::down(SDL_FingerID finger) {
  if (auto it = ids_.find(finger); it != ids_.end()) return it->second;
  int id = 0;
  // The numbers may come in any order, so a pass that raised id is followed by another. With 1 and
  // 0 held and met in that order, the first pass ends at 1, the second at 2, and the third finds 2
  // free.
  for (bool taken = true; taken; ) {
    taken = false;
    for (auto& [f, used] : ids_)
      if (used == id) {
        ++id;
        taken = true;
      }
  }
  ids_[finger] = id;
  return id;
}

int FingerIds::up(SDL_FingerID finger) {
  // Going through down gives a number even to a finger whose press was not seen. Once erased, the
  // number is free again: with 0 and 1 held, lifting 0 makes the next new finger 0.
  int id = down(finger);
  ids_.erase(finger);
  return id;
}

std::string keyNameOf(SDL_Keycode key) {
  for (auto& [code, name] : kNamedKeys)
    if (code == key) return std::string(name);
  // Letters, digits and punctuation: SDL's key code is the (lower-case) character.
  if (key > ' ' && key < 127) return std::string(1, static_cast<char>(key));
  // Function keys, for example, end here; translateEvent takes the empty name as no input.
  return "";
}

std::optional<WindowInput> translateEvent(const SDL_Event& event, int width, int height,
                                          FingerIds& fingers, bool mouseIsTouch) {
  WindowInput in;
  // SDL can report one touch twice, as a finger event and as a mouse event made from it; the mouse
  // copy is dropped so that it counts once. With mouseIsTouch the real mouse is dropped as well,
  // its wheel included, as its presses arrive as finger events.
  switch (event.type) {
    case SDL_MOUSEMOTION:
      if (mouseIsTouch || event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (mouseIsTouch || event.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      break;
    case SDL_MOUSEWHEEL:
      if (mouseIsTouch || event.wheel.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      break;
    default:
      break;
  }
  switch (event.type) {
    case SDL_QUIT:
      return command(PlayerCommand::Quit);
    case SDL_MOUSEMOTION:
      in.kind = WindowInput::Kind::MouseMove;
      in.position = screenPoint(static_cast<float>(event.motion.x),
                                static_cast<float>(event.motion.y), height);
      return in;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      auto button = buttonOf(event.button.button);
      if (!button) return std::nullopt;
      in.kind = event.type == SDL_MOUSEBUTTONDOWN ? WindowInput::Kind::MouseDown
                                                  : WindowInput::Kind::MouseUp;
      in.button = *button;
      return in;
    }
    case SDL_MOUSEWHEEL:
      // A purely sideways scroll has y 0 and gives nothing.
      if (event.wheel.y == 0) return std::nullopt;
      in.kind = WindowInput::Kind::Wheel;
      // SDL marks reversed scrolling as flipped, and the sign is turned back: a flipped -2 gives
      // 2.
      in.wheel = static_cast<float>(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED
                                        ? -event.wheel.y
                                        : event.wheel.y);
      return in;
    case SDL_KEYDOWN: {
      // A held key counts once here; the characters it repeats still arrive as text events.
      if (event.key.repeat) return std::nullopt;
      for (auto& [code, c] : kPlayerKeys)
        if (code == event.key.keysym.sym) return command(c);
      in.key = keyNameOf(event.key.keysym.sym);
      if (in.key.empty()) return std::nullopt;
      in.kind = WindowInput::Kind::Key;
      return in;
    }
    // Typing a capital A gives a key input "a" from the key press and the text "A" from here.
    case SDL_TEXTINPUT:
      in.kind = WindowInput::Kind::Text;
      in.text = utf8ToUtf16(event.text.text);
      return in.text.empty() ? std::nullopt : std::optional(in);
    case SDL_TEXTEDITING:
      in.kind = WindowInput::Kind::Composition;
      in.text = utf8ToUtf16(event.edit.text);
      // Unlike typed text, an empty composition is passed on, so that the receiver can see it was
      // cleared.
      return in;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return fingerInput(event.tfinger, width, height, fingers);
    default:
      return std::nullopt;
  }
}

}  // namespace adv
