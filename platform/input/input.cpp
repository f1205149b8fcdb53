/*
 * Keeps lasting input state together with what happened in the current frame. beginFrame clears
 * the per-frame part and settles the touches, the feeding calls then record events, and the
 * queries read them until the next beginFrame, so events fed before it lose their down and up
 * flags.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <cctype>

namespace adv {

const Touch* Input::getTouch(int index) const {
  return index >= 0 && index < touchCount() ? &touches_[static_cast<size_t>(index)] : nullptr;
}

bool Input::getKeyDown(std::string_view key) const {
  return std::find(keysDown_.begin(), keysDown_.end(), key) != keysDown_.end();
}

Vector2 Input::pointerPosition() const {
  if (const Touch* t = getTouch(0)) return t->position;
  return mousePosition_;
}

void Input::beginFrame() {
  down_ = {};
  up_ = {};
  wheel_ = {};
  keysDown_.clear();
  typed_.clear();
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (auto& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
}

void Input::pressMouse(int button) {
  if (!valid(button)) return;
  // A repeated press while held raises no new down flag, but a press and release in one frame
  // leave both flags set.
  if (!held_[button]) down_[button] = true;
  held_[button] = true;
}

void Input::releaseMouse(int button) {
  if (!valid(button)) return;
  if (held_[button]) up_[button] = true;
  held_[button] = false;
}

void Input::pressKey(std::string key) {
  std::transform(key.begin(), key.end(), key.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  keysDown_.push_back(std::move(key));
}

void Input::typeText(std::u16string_view text) {
  typed_ += text;
  compositionText_.clear();
}

void Input::setTouch(const Touch& touch) {
  for (auto& t : touches_)
    if (t.fingerId == touch.fingerId) {
      // Must come before position is overwritten: from x 10, moves to 14 and 19 add 4 and 5,
      // giving 9.
      t.deltaPosition += touch.position - t.position;  // several moves in a frame add up
      t.position = touch.position;
      t.phase = touch.phase;
      return;
    }
  if (!multiTouch_ && !touches_.empty()) return;
  touches_.push_back(touch);
}

}  // namespace adv
