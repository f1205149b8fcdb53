#pragma once
// Work the frame loop runs once at the start of every frame, before the start phase, on
// behalf of a module above the scene (the publisher bridge hands out its due answers there).
// One hook per process; the module installs it when it is first used.
#include <functional>

namespace adv {

void setFrameStartHook(std::function<void()> hook);
void runFrameStartHook();

}  // namespace adv
