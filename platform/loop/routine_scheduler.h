#pragma once
// Owns the running routines of a scene and resumes them in the frame loop's phases.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/loop/routine.h"
#include "platform/scene/object.h"

namespace adv {

class Component;
class Time;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time) : time_(time) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine up to its first wait; returns its id (0 if it finished at once).
  uint64_t start(Component& owner, Routine routine);
  void stop(uint64_t id);
  void stopAll(const Component& owner);
  // Resumes the routines whose frame or timed wait is over (called after the updates).
  void resumeFrameWaits();
  // Resumes the routines waiting for the end of the frame.
  void resumeEndOfFrame();
  size_t count() const;
  size_t countFor(const Component& owner) const;

 private:
  struct Entry {
    uint64_t id;
    Handle owner;
    Routine::Handle top;                   // innermost running routine
    std::vector<Routine::Handle> parents;  // awaiting routines, outermost first
    bool stopped = false;
  };
  // Resumes the innermost routine and unwinds finished children; false once it has ended.
  bool step(Entry& e);
  bool due(const Entry& e, bool endOfFrame) const;
  void advanceTimers();
  void destroyEntry(Entry& e);
  void sweep();

  const Time& time_;
  std::vector<std::unique_ptr<Entry>> entries_;
  uint64_t nextId_ = 1;
  int running_ = 0;  // nesting depth of resumes, to defer sweeping
};

}  // namespace adv
