#pragma once
// Per-scene services of the state-machine runtime: the global variables shared by every
// state machine of the scene, and the list of its state machines (for broadcasts).
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "platform/fsm/fsm_variable.h"
#include "platform/scene/scene.h"

namespace adv {

class Fsm;

class FsmGlobals : public SceneService {
 public:
  explicit FsmGlobals(Scene&) {}
  FsmVariables& variables() { return variables_; }
  const FsmVariables& variables() const { return variables_; }
  FsmVariable* find(std::string_view name) const { return variables_.find(name); }

  // Takes the value of each global declared since the last call as its starting value (the
  // globals section calls it after each file's declarations).
  void rememberStartingValues();
  // Sets every global back to its starting value: a new game after a finished or abandoned
  // one starts from what the scene files declared, not from what the last game left.
  void resetToStartingValues();

 private:
  FsmVariables variables_;
  std::map<std::string, Value, std::less<>> starting_;
};

// The scene's state machines in the order they were created.
class FsmDirectory : public SceneService {
 public:
  explicit FsmDirectory(Scene&) {}
  void add(Fsm& fsm);
  void remove(Fsm& fsm);
  // Calls `fn` for each state machine present when the walk begins; state machines removed
  // during the walk are skipped.
  template <class F>
  void forEach(F&& fn) {
    ++walking_;
    const size_t n = list_.size();
    for (size_t i = 0; i < n; ++i)
      if (Fsm* f = list_[i]) fn(*f);
    --walking_;
    compactIfIdle();
  }
  size_t size() const { return list_.size() - holes_; }

 private:
  void compactIfIdle();
  std::vector<Fsm*> list_;
  size_t holes_ = 0;
  int walking_ = 0;
};

}  // namespace adv
