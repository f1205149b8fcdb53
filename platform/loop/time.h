#pragma once
// Frame time of a scene. Scaled values follow the time scale; real time does not (it keeps
// running while the game is paused with a time scale of 0).
#include <cstdint>

namespace adv {

class Time {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;
  // The most fixed steps one frame runs: a third of a second of scaled time. A longer frame
  // (a stall, a huge frame time or time scale) runs these and drops the rest of its backlog,
  // so one frame never runs an unbounded number of physics steps.
  static constexpr int kMaxPhysicsStepsPerFrame = 17;

  // This frame's delta (scaled); inside a physics step it is the fixed delta.
  float deltaTime() const { return inPhysicsStep_ ? kFixedDeltaTime : static_cast<float>(delta_); }
  float unscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
  double unscaledDeltaAsDouble() const { return unscaledDelta_; }
  // Scaled time since the scene started; inside a physics step, the time of that step.
  float time() const { return static_cast<float>(inPhysicsStep_ ? fixedTime_ : time_); }
  double timeAsDouble() const { return inPhysicsStep_ ? fixedTime_ : time_; }
  // The frame's scaled time, also inside a physics step.
  double frameTimeAsDouble() const { return time_; }
  float fixedTime() const { return static_cast<float>(fixedTime_); }
  float fixedDeltaTime() const { return kFixedDeltaTime; }
  // Real seconds since the scene started, unaffected by the time scale.
  float realtimeSinceStartup() const { return static_cast<float>(realTime_); }
  double realtimeAsDouble() const { return realTime_; }
  float timeScale() const { return timeScale_; }
  // Negative, infinite or NaN scales are refused (returns false).
  bool setTimeScale(float scale);
  // A paused game clock stands still whatever the scale: no scaled delta, no scaled time,
  // no physics steps, and waits of scaled seconds do not advance (they go on where they
  // were once the clock runs again). Real time runs on. Takes effect from the next frame.
  bool paused() const { return paused_; }
  void setPaused(bool paused) { paused_ = paused; }
  int64_t frameCount() const { return frame_; }
  bool inPhysicsStep() const { return inPhysicsStep_; }

  // The scaled clocks, the time scale and the pause, as a saved game keeps them; putting them back
  // leaves the frame count and real time, which belong to the run, as they are.
  struct GameClock {
    double time = 0, fixedTime = 0, fixedOrigin = 0;
    int64_t fixedSteps = 0;
    float timeScale = 1;
    bool paused = false;
  };
  GameClock gameClock() const {
    return {time_, fixedTime_, fixedOrigin_, fixedSteps_, timeScale_, paused_};
  }
  void restoreGameClock(const GameClock& c);

  // Driven by the frame loop.
  void beginFrame(int64_t frame, double realTime, double unscaledDelta);
  // True while a fixed step is due and the frame has steps left; advances the fixed clock.
  bool nextPhysicsStep();
  void endPhysicsSteps() { inPhysicsStep_ = false; }

 private:
  int64_t frame_ = -1;
  double time_ = 0, realTime_ = 0, delta_ = 0, unscaledDelta_ = 0, fixedTime_ = 0;
  double fixedOrigin_ = 0;  // the fixed clock counts its steps from here
  int64_t fixedSteps_ = 0;
  int stepsThisFrame_ = 0;
  float timeScale_ = 1;
  bool inPhysicsStep_ = false;
  bool paused_ = false;
};

}  // namespace adv
