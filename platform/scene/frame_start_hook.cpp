/*
 * Holds one process-wide callback in a function-local static, built on first use, and calls it
 * unless it is empty.
 */
#include "platform/scene/frame_start_hook.h"

#include <utility>

namespace adv {

namespace {
std::function<void()>& frameStartHook() {
  static std::function<void()> hook;
  return hook;
}
}  // namespace

void setFrameStartHook(std::function<void()> hook) { frameStartHook() = std::move(hook); }

void runFrameStartHook() {
  if (frameStartHook()) frameStartHook()();
}

}  // namespace adv
