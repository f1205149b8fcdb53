#include "platform/loop/routine_scheduler.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/log/guard.h"
#include "platform/log/log.h"
#include "platform/loop/time.h"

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
  sweeping_ = true;  // freeing a routine runs its locals' destructors: no sweeping from there
  for (size_t i = 0; i < entries_.size(); ++i) destroyEntry(*entries_[i]);
}

uint64_t RoutineScheduler::start(RoutineOwner& owner, Routine routine) {
  if (!routine.valid()) return 0;
  auto entry = std::make_unique<Entry>();
  entry->id = nextId_++;
  entry->top = routine.release();
  Entry* e = entry.get();
  entries_.push_back(std::move(entry));
  e->owner = &owner;
  e->nextOfOwner = owner.routines_;
  if (e->nextOfOwner) e->nextOfOwner->prevOfOwner = e;
  owner.routines_ = e;
  uint64_t id = e->id;
  if (!step(*e)) end(*e);
  bool running = !e->stopped;
  sweep();
  return running ? id : 0;
}

void RoutineScheduler::stop(uint64_t id) {
  for (auto& e : entries_)
    if (e->id == id) end(*e);
  sweep();
}

void RoutineScheduler::stopAll(const RoutineOwner& owner) {
  if (!owner.routines_) return;  // the usual case
  while (owner.routines_) end(*owner.routines_);
  sweep();
}

void RoutineScheduler::endAll(RoutineOwner& owner) {
  while (owner.routines_) end(*owner.routines_);
}

void RoutineScheduler::stopWhere(const std::function<bool(const RoutineOwner&)>& ownerMatches) {
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = *entries_[i];
    if (!e.stopped && (!e.owner || ownerMatches(*e.owner))) end(e);
  }
  sweep();
}

size_t RoutineScheduler::count() const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                           [](auto& e) { return !e->stopped; }));
}

size_t RoutineScheduler::countFor(const RoutineOwner& owner) const {
  size_t n = 0;
  for (const Entry* e = owner.routines_; e; e = e->nextOfOwner) ++n;
  return n;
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
      guardCallback([&] { std::rethrow_exception(p.error); }, [] { return "Routine"; });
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
      // The length is a float: a sum of frame times that reaches it up to the float's own
      // rounding counts as reaching it (0.3f is a little more than three frames of 0.1 s).
      return p.elapsed >= s - (std::fabs(s) * 1e-6 + 1e-9);
    }
    default: return false;
  }
}

void RoutineScheduler::advanceTimers() {
  // Neither scaled nor real time advances at frame 0: a wait begun before the first frame
  // counts from frame 0, like one begun at frame 0.
  if (time_.frameCount() <= 0) return;
  double unscaled = time_.unscaledDeltaAsDouble();
  for (auto& e : entries_) {
    if (e->stopped) continue;
    auto& p = e->top.promise();
    if (p.frame >= time_.frameCount()) continue;
    if (p.wait == WaitKind::ScaledSeconds && !time_.paused()) p.elapsed += unscaled * p.scale;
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
    if (!e.stopped && due(e, false) && !step(e)) end(e);
  }
  sweep();
  compact();
}

void RoutineScheduler::resumeEndOfFrame() {
  size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    Entry& e = *entries_[i];
    if (!e.stopped && due(e, true) && !step(e)) end(e);
  }
  sweep();
  compact();
}

void RoutineScheduler::destroyEntry(Entry& e) {
  // Innermost first, as an unwinding stack would.
  auto top = std::exchange(e.top, {});
  auto parents = std::move(e.parents);
  e.parents.clear();
  if (top) top.destroy();
  for (auto it = parents.rbegin(); it != parents.rend(); ++it) it->destroy();
}

void RoutineScheduler::end(Entry& e) {
  if (e.stopped) return;
  e.stopped = true;
  if (e.prevOfOwner)
    e.prevOfOwner->nextOfOwner = e.nextOfOwner;
  else if (e.owner)
    e.owner->routines_ = e.nextOfOwner;
  if (e.nextOfOwner) e.nextOfOwner->prevOfOwner = e.prevOfOwner;
  e.owner = nullptr;
  e.prevOfOwner = e.nextOfOwner = nullptr;
  ended_.push_back(&e);
}

void RoutineScheduler::sweep() {
  if (running_ > 0 || sweeping_ || ended_.empty()) return;
  // Freeing a frame runs the destructors of its locals, which may start or stop routines
  // (and so come back here, or add to the list being walked).
  sweeping_ = true;
  for (size_t i = 0; i < ended_.size(); ++i) destroyEntry(*ended_[i]);
  ended_.clear();
  sweeping_ = false;
  compactNeeded_ = true;
}

void RoutineScheduler::compact() {
  if (!compactNeeded_ || running_ > 0 || sweeping_ || !ended_.empty()) return;
  // Every ended entry has had its frames freed: what is left of it holds no routine code.
  std::erase_if(entries_, [](auto& e) { return e->stopped; });
  compactNeeded_ = false;
}

}  // namespace adv
