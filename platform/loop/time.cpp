#include "platform/loop/time.h"

#include <cmath>

namespace adv {

bool Time::setTimeScale(float scale) {
  if (!std::isfinite(scale) || scale < 0) return false;
  timeScale_ = scale;
  return true;
}

void Time::restoreGameClock(const GameClock& c) {
  time_ = c.time;
  fixedTime_ = c.fixedTime;
  fixedOrigin_ = c.fixedOrigin;
  fixedSteps_ = c.fixedSteps;
  if (!setTimeScale(c.timeScale)) timeScale_ = 1;
  paused_ = c.paused;
}

void Time::beginFrame(int64_t frame, double realTime, double unscaledDelta) {
  frame_ = frame;
  realTime_ = realTime;
  unscaledDelta_ = unscaledDelta;
  delta_ = paused_ ? 0.0 : unscaledDelta * timeScale_;
  stepsThisFrame_ = 0;
  // Every frame has a delta; scaled time starts advancing from the second frame on.
  if (frame > 0) time_ += delta_;
}

bool Time::nextPhysicsStep() {
  // Fixed steps catch the fixed clock up with scaled time, counted in whole steps from the
  // clock's origin so that no rounding drift accumulates.
  double next = fixedOrigin_ + static_cast<double>(fixedSteps_ + 1) * kFixedDeltaTime;
  if (next > time_ + 1e-9) {
    inPhysicsStep_ = false;
    return false;
  }
  if (stepsThisFrame_ >= kMaxPhysicsStepsPerFrame) {
    // The backlog beyond one frame's share is dropped: the fixed clock moves on by the whole
    // steps it owes, keeping its phase, and the next step is due in a later frame.
    double owed = std::floor((time_ - fixedTime_) / kFixedDeltaTime);
    fixedOrigin_ = fixedTime_ + owed * kFixedDeltaTime;
    fixedSteps_ = 0;
    fixedTime_ = fixedOrigin_;
    inPhysicsStep_ = false;
    return false;
  }
  ++fixedSteps_;
  ++stepsThisFrame_;
  fixedTime_ = next;
  inPhysicsStep_ = true;
  return true;
}

}  // namespace adv
