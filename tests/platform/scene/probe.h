#pragma once
// Test helpers for the frame loop: a component that writes every lifecycle callback it
// receives to a shared journal, and a driver that runs numbered frames.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/scene.h"

namespace adv::testkit {

// Entries read "<label>.<hook>@<frame>"; the frame is -1 before the first frame.
using Journal = std::vector<std::string>;

class Probe : public Component {
  ADV_COMPONENT(Probe, "Probe")

 public:
  Probe(Journal& journal, std::string label) : journal_(&journal), label_(std::move(label)) {}

  // Runs after each callback is recorded, with the hook's name ("update", "destroy", ...).
  std::function<void(std::string_view hook)> react;
  // Physics steps may be many per frame; they are recorded only when asked for.
  bool recordPhysics = true;
  int physicsSteps = 0;

  void onCreate() override { record("create"); }
  void onEnable() override { record("enable"); }
  void onStart() override { record("start"); }
  void onPhysicsStep() override {
    ++physicsSteps;
    if (recordPhysics) record("physics");
  }
  void onUpdate() override { record("update"); }
  void onAfterUpdate() override { record("after"); }
  void onDisable() override { record("disable"); }
  void onDestroy() override { record("destroy"); }

  // Writes an entry of the test's own ("<label>.<what>@<frame>").
  void note(std::string_view what) {
    journal_->push_back(label_ + "." + std::string(what) + "@" +
                        std::to_string(scene().time().frameCount()));
  }

 private:
  void record(std::string_view hook) {
    note(hook);
    if (react) react(hook);
  }

  Journal* journal_;
  std::string label_;
};

// Runs `count` frames of `frameTime` seconds, numbered from `first`, with real time
// frame x frameTime.
inline void runFrames(Scene& scene, int64_t first, int count, double frameTime = 1.0 / 60) {
  for (int64_t f = first; f < first + count; ++f)
    scene.runFrame(f, static_cast<double>(f) * frameTime, frameTime);
}

// The entries that begin with `prefix` followed by "." or "@", in order: "A" selects every
// entry of probe A, "A.tick" only A's "tick" notes.
inline Journal entriesOf(const Journal& journal, std::string_view prefix) {
  Journal out;
  for (auto& e : journal)
    if (e.size() > prefix.size() && e.compare(0, prefix.size(), prefix) == 0 &&
        (e[prefix.size()] == '.' || e[prefix.size()] == '@'))
      out.push_back(e);
  return out;
}

}  // namespace adv::testkit
