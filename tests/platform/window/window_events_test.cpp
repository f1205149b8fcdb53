/*
 * Builds SDL events by hand and checks what translateEvent() makes of them, so no window has to be
 * opened. The helpers fill in an event, translateEvent() turns it into an optional input, and
 * describe() flattens that into a line of text a table can hold. Every call assumes a 640 x 360
 * window. FingerIds carries state from one touch to the next, so the order of the touch events
 * matters, while the other events can be read row by row.
 */
#include "platform/window/window_events.h"

#include <cstring>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/text/utf.h"

namespace adv {
namespace {

// What an input means, in one line, to compare against a table.
std::string describe(const std::optional<WindowInput>& in) {
  // An event that means nothing to the engine gives an empty optional, and the tables spell that
  // "none".
  if (!in) return "none";
  using K = WindowInput::Kind;
  switch (in->kind) {
    case K::MouseMove: return fmt::format("mouse {},{}", in->position.x, in->position.y);
    case K::MouseDown: return fmt::format("down {}", in->button);
    case K::MouseUp: return fmt::format("up {}", in->button);
    case K::Wheel: return fmt::format("wheel {}", in->wheel);
    case K::Key: return "key " + in->key;
    case K::Text: return "text " + u8(in->text);
    case K::Composition: return "compose " + u8(in->text);
    case K::Touch:
      // The phase prints as its enum number: the expectations below have 0 for down, 1 for motion
      // and 3 for up, so renumbering the enum changes them.
      return fmt::format("touch {} {} {},{}", in->touch.fingerId,
                         static_cast<int>(in->touch.phase), in->touch.position.x,
                         in->touch.position.y);
    case K::Command: return fmt::format("command {}", static_cast<int>(in->command));
  }
  // Reached only when kind holds a value that has no case. Leaving out a default label lets the
  // compiler's switch warnings point at a newly added kind.
  return "?";
}

SDL_Event key(SDL_Keycode code, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = code;
  e.key.repeat = repeat;
  return e;
}
SDL_Event mouseMove(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x, e.motion.y = y;
  return e;
}
SDL_Event button(uint32_t type, uint8_t b) {
  SDL_Event e{};
  e.type = type;
  e.button.button = b;
  return e;
}
// SDL reports the scroll the other way round when the direction is flipped, so the same y of 2
// must come out as 2 or as -2.
SDL_Event wheel(int y, bool flipped) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = y;
  e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
  return e;
}
// SDL_Event is a union, so the text goes into the member that belongs to the type. Copying one
// byte less than the array holds keeps the final zero of the cleared event; longer text is cut.
SDL_Event text(uint32_t type, const char* utf8) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_TEXTINPUT)
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
  else
    std::strncpy(e.edit.text, utf8, sizeof e.edit.text - 1);
  return e;
}
SDL_Event finger(uint32_t type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x, e.tfinger.y = y;
  return e;
}

TEST(WindowEvents, MapSdlEventsToTheEnginesInput) {
  struct Case {
    SDL_Event event;
    std::string expected;
  };
  // A 640 x 360 window: SDL's top row is the engine's row 359.
  const Case cases[] = {
      {mouseMove(0, 0), "mouse 0,359"},
      {mouseMove(100, 359), "mouse 100,0"},
      {button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT), "down 0"},
      {button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT), "up 1"},
      {button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE), "down 2"},
      {button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1), "none"},
      {wheel(2, false), "wheel 2"},
      {wheel(2, true), "wheel -2"},
      {key(SDLK_a), "key a"},
      {key(SDLK_7), "key 7"},
      {key(SDLK_TAB), "key tab"},
      {key(SDLK_RETURN), "key return"},
      {key(SDLK_KP_ENTER), "key enter"},
      {key(SDLK_ESCAPE), "key escape"},
      {key(SDLK_SPACE), "key space"},
      {key(SDLK_BACKSPACE), "key backspace"},
      {key(SDLK_LEFT), "key left"},
      {key(SDLK_PAGEDOWN), "key page down"},
      {key(SDLK_a, true), "none"},  // a held key's repeats
      {key(SDLK_CAPSLOCK), "none"},
      // The player's own keys never reach the game.
      {key(SDLK_F5), "command 0"},
      {key(SDLK_F6), "command 1"},
      {key(SDLK_F12), "command 2"},
      {key(SDLK_F10), "command 3"},
      {SDL_Event{SDL_QUIT}, "command 3"},
      {text(SDL_TEXTINPUT, "a"), "text a"},
      {text(SDL_TEXTINPUT, "中文"), "text 中文"},
      {text(SDL_TEXTEDITING, "zhong"), "compose zhong"},
      {text(SDL_TEXTEDITING, ""), "compose "},  // the composition ends
  };
  FingerIds fingers;
  for (const Case& c : cases)
    EXPECT_EQ(describe(translateEvent(c.event, 640, 360, fingers)), c.expected) << c.expected;
}

TEST(WindowEvents, FingersGetTheLowestFreeIdWhileTheyTouch) {
  FingerIds fingers;
  // Captures fingers by reference, so the ids handed out in one call are still held in the next.
  auto touch = [&](uint32_t type, SDL_FingerID id, float x, float y) {
    return describe(translateEvent(finger(type, id, x, y), 640, 360, fingers));
  };
  // Positions are fractions of the window from its top-left corner.
  EXPECT_EQ(touch(SDL_FINGERDOWN, 501, 0.5f, 0.25f), "touch 0 0 320,269");
  // The bottom edge lies one row below the last: 359 - 1 * 360 = -1. The finger above gave 359 -
  // 0.25 * 360 = 269.
  EXPECT_EQ(touch(SDL_FINGERDOWN, 777, 0, 1), "touch 1 0 0,-1");
  EXPECT_EQ(touch(SDL_FINGERMOTION, 777, 0.25f, 0.5f), "touch 1 1 160,179");
  // The lifting event itself still carries id 0; the id becomes free only for later fingers.
  EXPECT_EQ(touch(SDL_FINGERUP, 501, 0.5f, 0.25f), "touch 0 3 320,269");
  // The freed id goes to the next finger down.
  EXPECT_EQ(touch(SDL_FINGERDOWN, 9, 0, 0), "touch 0 0 0,359");
  // Finger 777 keeps id 1 to the end, although the lower id was freed and taken again meanwhile.
  EXPECT_EQ(touch(SDL_FINGERUP, 777, 0, 0), "touch 1 3 0,359");
}

// A touch screen sends each touch twice, as a finger and as a made-up mouse; the finger is
// the input. Played as a touch screen, the mouse's own events are left out too.
TEST(WindowEvents, MouseEventsMadeUpFromTouchesAreLeftOut) {
  SDL_Event moved = mouseMove(10, 10), pressed = button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT),
            scrolled = wheel(1, false);
  // SDL puts this id on mouse events it makes from touches. It is set through each event's own
  // union member.
  moved.motion.which = pressed.button.which = scrolled.wheel.which = SDL_TOUCH_MOUSEID;
  FingerIds fingers;
  for (const SDL_Event& e : {moved, pressed, scrolled})
    EXPECT_EQ(describe(translateEvent(e, 640, 360, fingers)), "none");
  // These carry an ordinary mouse's id, so only the last argument, true, can be what drops them.
  for (const SDL_Event& e : {mouseMove(10, 10), button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT)})
    EXPECT_EQ(describe(translateEvent(e, 640, 360, fingers, true)), "none");
  EXPECT_EQ(describe(translateEvent(finger(SDL_FINGERDOWN, 3, 0, 0), 640, 360, fingers, true)),
            "touch 0 0 0,359");
}

}  // namespace
}  // namespace adv
