#pragma once
namespace adv {

class RoutineScheduler;

namespace detail {
struct RoutineEntry;
}  // namespace detail

// What owns routines (a component): the scheduler keeps the owner's list of running
// routines here, so that stopping them costs only that owner's routines and the scheduler
// needs to know nothing else about it.
class RoutineOwner {
 protected:
  RoutineOwner() = default;
  ~RoutineOwner() = default;
  bool hasRoutines() const { return routines_ != nullptr; }

 private:
  friend class RoutineScheduler;
  detail::RoutineEntry* routines_ = nullptr;
};

}  // namespace adv
