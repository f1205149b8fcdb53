#include "platform/fsm/fsm_scene.h"

#include "platform/fsm/fsm.h"

namespace adv {

void FsmGlobals::rememberStartingValues() {
  for (const auto& variable : variables_.all())
    if (!starting_.contains(variable->name())) starting_.emplace(variable->name(), variable->value());
}

void FsmGlobals::resetToStartingValues() {
  for (const auto& variable : variables_.all())
    if (auto it = starting_.find(variable->name()); it != starting_.end())
      variable->storage() = it->second;
}

void FsmDirectory::add(Fsm& fsm) {
  fsm.directorySlot_ = list_.size();
  list_.push_back(&fsm);
}

void FsmDirectory::remove(Fsm& fsm) {
  // Removal leaves a hole, closed up later, so that removing many state machines (a scene
  // being unloaded) stays linear.
  if (fsm.directorySlot_ >= list_.size() || list_[fsm.directorySlot_] != &fsm) return;
  list_[fsm.directorySlot_] = nullptr;
  ++holes_;
  compactIfIdle();
}

void FsmDirectory::compactIfIdle() {
  if (walking_ > 0 || holes_ * 2 < list_.size()) return;
  size_t kept = 0;
  for (Fsm* f : list_)
    if (f) {
      f->directorySlot_ = kept;
      list_[kept++] = f;
    }
  list_.resize(kept);
  holes_ = 0;
}

}  // namespace adv
