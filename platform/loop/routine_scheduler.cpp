#include "platform/loop/routine_scheduler.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/log/log.h"
#include "platform/loop/time.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

namespace adv {
namespace {

const Time* currentTime = nullptr;

// Makes the scheduler's clock visible to the wait objects while a routine runs.
class ClockScope {
 public:
  explicit ClockScope(const Time& t) : saved_(currentTime) { currentTime = &t; }
  ~ClockScope() { currentTime = saved_; }

 private:
  const Time* saved_;
};

}  // namespace

namespace detail {
int64_t currentRoutineFrame() { return currentTime ? currentTime->frameCount() : 0; }
double currentRoutineTimeScale() { return currentTime ? currentTime->timeScale() : 1.0; }
}  // namespace detail

RoutineScheduler::~RoutineScheduler() {
  for (auto& e : entries_) destroyEntry(*e);
}

uint64_t RoutineScheduler::start(Component& owner, Routine routine) {
  if (!routine.valid()) return 0;
  auto entry = std::make_unique<Entry>();
  entry->id = nextId_++;
  entry->owner = owner.handle();
  entry->top = routine.release();
  Entry* e = entry.get();
  entries_.push_back(std::move(entry));
  uint64_t id = e->id;
  if (!step(*e)) e->stopped = true;
  bool running = !e->stopped;
  sweep();
  return running ? id : 0;
}

void RoutineScheduler::stop(uint64_t id) {
  for (auto& e : entries_)
    if (e->id == id) e->stopped = true;
  sweep();
}

void RoutineScheduler::stopAll(const Component& owner) {
  for (auto& e : entries_)
    if (e->owner == owner.handle()) e->stopped = true;
  sweep();
}

size_t RoutineScheduler::count() const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                           [](auto& e) { return !e->stopped; }));
}

size_t RoutineScheduler::countFor(const Component& owner) const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [&](auto& e) {
    return !e->stopped && e->owner == owner.handle();
  }));
}

bool RoutineScheduler::step(Entry& e) {
  ClockScope clock(time_);
  ++running_;
  bool alive = true;
  for (;;) {
    auto& p = e.top.promise();
    p.wait = WaitKind::None;
    e.top.resume();
    if (p.error) {
      try {
        std::rethrow_exception(p.error);
      } catch (const std::exception& ex) {
        engineLog().errorf("Routine failed: {}", ex.what());
      } catch (...) {
        engineLog().error("Routine failed with an unknown error");
      }
      alive = false;
      break;
    }
    if (e.stopped) break;  // stopped from inside itself
    if (p.wait == WaitKind::Child) {
      e.parents.push_back(e.top);
      e.top = std::exchange(p.child, {});
      continue;  // the child runs at once up to its first wait
    }
    if (!e.top.done()) break;
    if (e.parents.empty()) {
      alive = false;
      break;
    }
    e.top.destroy();
    e.top = e.parents.back();
    e.parents.pop_back();  // the parent goes on at once
  }
  --running_;
  return alive;
}

bool RoutineScheduler::due(const Entry& e, bool endOfFrame) const {
  const auto& p = e.top.promise();
  if (endOfFrame) return p.wait == WaitKind::EndOfFrame;
  if (p.frame >= time_.frameCount()) return false;  // waits begun this frame go on next frame
  switch (p.wait) {
    case WaitKind::Frame: return true;
    case WaitKind::ScaledSeconds:
    case WaitKind::RealSeconds: {
      double s = std::isnan(p.seconds) ? 0.0 : p.seconds;
      return p.elapsed >= s - 1e-9;
    }
    default: return false;
  }
}

void RoutineScheduler::advanceTimers() {
  double unscaled = time_.unscaledDeltaTime();
  for (auto& e : entries_) {
    if (e->stopped) continue;
    auto& p = e->top.promise();
    if (p.frame >= time_.frameCount()) continue;
    if (p.wait == WaitKind::ScaledSeconds) p.elapsed += unscaled * p.scale;
    if (p.wait == WaitKind::RealSeconds) p.elapsed += unscaled;
  }
}

void RoutineScheduler::resumeFrameWaits() {
  advanceTimers();
  // Routines started while resuming wait at least until the next frame, so a plain index
  // loop over the entries present now is enough.
  size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    Entry& e = *entries_[i];
    if (!e.stopped && due(e, false) && !step(e)) e.stopped = true;
  }
  sweep();
}

void RoutineScheduler::resumeEndOfFrame() {
  size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    Entry& e = *entries_[i];
    if (!e.stopped && due(e, true) && !step(e)) e.stopped = true;
  }
  sweep();
}

void RoutineScheduler::destroyEntry(Entry& e) {
  if (e.top) e.top.destroy();
  for (auto h : e.parents) h.destroy();
  e.top = {};
  e.parents.clear();
}

void RoutineScheduler::sweep() {
  if (running_ > 0) return;
  auto it = std::remove_if(entries_.begin(), entries_.end(), [&](auto& e) {
    if (!e->stopped) return false;
    destroyEntry(*e);
    return true;
  });
  entries_.erase(it, entries_.end());
}

}  // namespace adv
