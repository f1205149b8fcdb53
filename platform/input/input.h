#pragma once
// Input state of a frame: mouse, touches, keys, wheel. Fed by the scripted runner (or a
// window later); "this frame" flags are cleared when a new frame begins.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/vector.h"

namespace adv {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
enum class CompositionMode { Auto, On, Off };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  static constexpr int kMouseButtons = 3;

  Vector2 mousePosition() const { return mousePosition_; }
  bool getMouseButton(int button) const { return valid(button) && held_[button]; }
  bool getMouseButtonDown(int button) const { return valid(button) && down_[button]; }
  bool getMouseButtonUp(int button) const { return valid(button) && up_[button]; }
  // Wheel movement this frame (positive is away from the user).
  Vector2 mouseScrollDelta() const { return wheel_; }

  int touchCount() const { return static_cast<int>(touches_.size()); }
  const std::vector<Touch>& touches() const { return touches_; }
  const Touch* getTouch(int index) const;
  // The pointer on the screen: the primary touch while a finger is down (or lifts in this
  // frame) on a touch screen, else the mouse, as a touch device reports its mouse.
  Vector2 pointerPosition() const;

  // Keys by name ("a", "tab", "return", "escape", "space", "left"...), lower case.
  bool getKeyDown(std::string_view key) const;
  bool anyKeyDown() const { return !keysDown_.empty(); }
  // The keys that went down this frame, in order.
  const std::vector<std::string>& keysDown() const { return keysDown_; }

  // Text typed this frame (committed by the keyboard or an input method), in order, and
  // the text an input method is composing (kept until it changes or is committed).
  const std::u16string& inputString() const { return typed_; }
  const std::u16string& compositionString() const { return compositionText_; }

  bool multiTouchEnabled() const { return multiTouch_; }
  void setMultiTouchEnabled(bool v) { multiTouch_ = v; }
  CompositionMode imeCompositionMode() const { return composition_; }
  void setImeCompositionMode(CompositionMode m) { composition_ = m; }

  // Feeding input.
  void beginFrame();
  void setMousePosition(Vector2 p) { mousePosition_ = p; }
  void pressMouse(int button);
  void releaseMouse(int button);
  void addWheel(Vector2 delta) { wheel_ = wheel_ + delta; }
  void pressKey(std::string key);
  // Committed text ends any composition.
  void typeText(std::u16string_view text);
  void setCompositionString(std::u16string text) { compositionText_ = std::move(text); }
  // Adds or updates a touch; an id already present is moved (phase as given, and the
  // frame's delta grows by the move). Ended and cancelled touches are dropped at the next
  // frame. Without multi-touch only the first finger is kept.
  void setTouch(const Touch& touch);

 private:
  static bool valid(int b) { return b >= 0 && b < kMouseButtons; }
  Vector2 mousePosition_;
  Vector2 wheel_;
  std::array<bool, kMouseButtons> held_{}, down_{}, up_{};
  std::vector<Touch> touches_;
  std::vector<std::string> keysDown_;
  std::u16string typed_;
  std::u16string compositionText_;
  bool multiTouch_ = true;
  CompositionMode composition_ = CompositionMode::Auto;
};

}  // namespace adv
