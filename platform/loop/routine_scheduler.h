#pragma once
// Owns the running routines of a scene and resumes them in the frame loop's phases.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/loop/routine.h"
#include "platform/loop/routine_owner.h"

namespace adv {

class Time;

namespace detail {
// One running routine: its frames, and its place in its owner's list of routines, through
// which stopping all routines of an owner costs only that owner's routines.
struct RoutineEntry {
  uint64_t id = 0;
  RoutineOwner* owner = nullptr;  // cleared when the entry ends
  RoutineEntry* prevOfOwner = nullptr;
  RoutineEntry* nextOfOwner = nullptr;
  Routine::Handle top;                   // innermost running routine
  std::vector<Routine::Handle> parents;  // awaiting routines, outermost first
  bool stopped = false;
};
}  // namespace detail

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time) : time_(time) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine up to its first wait; returns its id (0 if it finished at once).
  uint64_t start(RoutineOwner& owner, Routine routine);
  void stop(uint64_t id);
  void stopAll(const RoutineOwner& owner);
  // Stops the routines of every owner that `ownerMatches` accepts, in one pass over the
  // routines (for destroying many components at once).
  void stopWhere(const std::function<bool(const RoutineOwner&)>& ownerMatches);
  // Resumes the routines whose frame or timed wait is over (called after the updates).
  void resumeFrameWaits();
  // Resumes the routines waiting for the end of the frame.
  void resumeEndOfFrame();
  size_t count() const;
  size_t countFor(const RoutineOwner& owner) const;

  // Ends every routine of an owner that is being freed, without freeing their frames yet.
  void endAll(RoutineOwner& owner);

 private:
  using Entry = detail::RoutineEntry;
  // Resumes the innermost routine and unwinds finished children; false once it has ended.
  bool step(Entry& e);
  bool due(const Entry& e, bool endOfFrame) const;
  void advanceTimers();
  void destroyEntry(Entry& e);
  void end(Entry& e);  // unlinks the entry from its owner and queues its frames to be freed
  void sweep();        // frees the frames of ended routines (at once, unless one is running)
  void compact();      // drops ended entries from the list (once per routine phase)

  const Time& time_;
  std::vector<std::unique_ptr<Entry>> entries_;  // in start order, which is resume order
  std::vector<Entry*> ended_;                    // ended, frames not yet freed
  uint64_t nextId_ = 1;
  int running_ = 0;  // nesting depth of resumes, to defer sweeping
  bool sweeping_ = false;
  bool compactNeeded_ = false;
};

}  // namespace adv
