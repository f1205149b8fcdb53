#pragma once
// Routines: C++20 coroutines owned by a component, resumed by the frame loop.
//
//   Routine blink(Light& l) {
//     for (;;) { l.toggle(); co_await WaitSeconds{0.5f}; }
//   }
//   component.startRoutine(blink(light));
//
// A routine runs at once up to its first wait. Waits:
//   WaitSeconds{s}      s seconds of scaled time, using the time scale in force when the
//                       wait begins (a scale of 0 then waits forever)
//   WaitRealSeconds{s}  s seconds of real time
//   NextFrame{}         resumes in the routine phase of the next frame
//   EndOfFrame{}        resumes at the end of the current frame
//   co_await other()    runs another routine to its end, then goes on
// A routine ends when it returns, when its component is disabled or destroyed, or when it
// is stopped. An exception that escapes a routine is logged and ends it.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace adv {

enum class WaitKind { None, Frame, EndOfFrame, ScaledSeconds, RealSeconds, Child };

class Routine {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::None;
    double seconds = 0;   // length of a timed wait
    double elapsed = 0;   // progress of a timed wait
    double scale = 1;     // time scale captured when a scaled wait began
    int64_t frame = 0;    // frame at which the wait began
    std::coroutine_handle<promise_type> child;
    std::exception_ptr error;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  ~Routine() {
    if (h_) h_.destroy();
  }
  Handle release() { return std::exchange(h_, {}); }
  bool valid() const { return static_cast<bool>(h_); }

  // Awaiting a routine runs it as a child of the awaiting one.
  bool await_ready() const noexcept { return !h_; }
  void await_suspend(Handle parent) noexcept {
    parent.promise().wait = WaitKind::Child;
    parent.promise().child = release();
  }
  void await_resume() const noexcept {}

 private:
  Handle h_;
};

namespace detail {
// Reads the current frame and time scale of the scheduler resuming the routine.
int64_t currentRoutineFrame();
double currentRoutineTimeScale();

template <WaitKind K>
struct SimpleWait {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = K;
    h.promise().frame = currentRoutineFrame();
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

struct NextFrame : detail::SimpleWait<WaitKind::Frame> {};
struct EndOfFrame : detail::SimpleWait<WaitKind::EndOfFrame> {};

struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = WaitKind::ScaledSeconds;
    p.seconds = seconds;
    p.elapsed = 0;
    p.scale = detail::currentRoutineTimeScale();
    p.frame = detail::currentRoutineFrame();
  }
  void await_resume() const noexcept {}
};

struct WaitRealSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = WaitKind::RealSeconds;
    p.seconds = seconds;
    p.elapsed = 0;
    p.frame = detail::currentRoutineFrame();
  }
  void await_resume() const noexcept {}
};

}  // namespace adv
