#pragma once
// The scripted input of a headless run: a JSON array of steps, each {"frame": N, ...} with
// exactly one action. The whole file is checked against the loaded scene before the first
// frame (keys, frames, targets, methods, fields, argument counts and kinds), so a bad file
// fails at once instead of in the middle of a run.
//
// A scene that can load other scenes (scene_loads.h) may be followed by scenes the steps
// address: a call, set, event, destroy or activation whose target the starting scene lacks
// is then kept and checked at its frame, and every such step is checked again, against the
// scene running, when a load came between the check and its frame. A step that fails that
// check logs an error and the run goes on.
//
// Steps run in frame order, those of one frame in file order. "timeScale" takes effect at
// the start of its frame, before the frame's clock is set, so the whole frame runs at the
// new scale. The other steps are applied after the frame's input is cleared and before its
// updates. "click" presses the left button at the position in its frame and releases it
// at the start of the next frame (before that frame's own steps), so pointer handling sees
// a press and then a release, as from a real mouse.
//
// A step {"until": CONDITION, "within": N} waits for a condition (step_condition.h) instead
// of a frame: it is tested at the start of each frame after the frame of the step before it
// (from frame 0 when none comes before), before that frame's steps, at most N times. The
// frames of the steps after it count from the frame in which it held: {"frame": 0} acts in
// that very frame ("timeScale" there takes effect from the next). A condition not met in N
// frames fails the run (failure()); the steps after it do not run.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/step_condition.h"
#include "platform/core/result.h"
#include "platform/input/input.h"
#include "platform/reflect/value.h"
#include "platform/scene/object.h"

namespace adv {

class Scene;
class TypeRegistry;

// Runs longer than this many frames are refused.
inline constexpr int64_t kMaxFrames = 10'000'000;

class LogWatch;

class InputScript {
 public:
  InputScript() = default;
  InputScript(InputScript&&) = default;
  InputScript& operator=(InputScript&&);
  ~InputScript();

  // Reads and checks a steps file against the scene.
  static Result<InputScript> load(const std::string& path, Scene& scene, const TypeRegistry& types);
  // The same from the file's text (`fileName` names it in errors).
  static Result<InputScript> read(std::string_view text, std::string_view fileName, Scene& scene,
                                  const TypeRegistry& types);

  // Reads and checks one more step against the scene as it is now; its frame may not come
  // before the last step's. A "click" is refused (append its press and release).
  Result<void> append(const nlohmann::json& step, Scene& scene, const TypeRegistry& types);

  bool empty() const { return steps_.empty(); }
  size_t size() const { return steps_.size(); }
  // The last frame at which a step before the first "until" acts (a click's release
  // included); -1 without such steps.
  int64_t lastFrame() const;
  // How many steps before the first "until" act after `frame`.
  size_t stepsAfter(int64_t frame) const;
  bool hasWaits() const { return !waits_.empty(); }
  // The last frame at which a step acts, once every "until" has held (lastFrame() without
  // them); nothing while one is still waited for.
  std::optional<int64_t> endFrame() const;
  // Why the run failed: an "until" not met in time. Nothing while it goes on.
  const std::optional<std::string>& failure() const { return failure_; }
  // Called after the run's last frame: an "until" still waited for then fails the run.
  void finish(int64_t lastFrame, Scene& scene, const TypeRegistry& types);

  // Before Scene::beginFrame of `frame`: the frame's time-scale changes.
  void applyBeforeFrame(int64_t frame, Scene& scene, const TypeRegistry& types);
  // After Scene::beginFrame of `frame`: its input and its calls, sets, events, destructions
  // and activations. A step whose target is gone logs an error and the run goes on.
  void applyInFrame(int64_t frame, Scene& scene, const TypeRegistry& types);

  struct Step {
    size_t index = 0;  // in the file
    int64_t frame = 0;
    size_t kind = 0;  // in the table of step kinds
    Vector2 position;
    int button = 0;
    Touch touch;
    std::string name;    // key, method, field or event name
    float amount = 0;    // wheel, time scale
    std::pair<int, int> size;  // screen width and height
    bool flag = false;   // "active" value; a text step that composes
    std::u16string text;  // typed or composed text
    std::string target;  // as written, for messages
    Ref<SceneObject> object;
    Ref<Component> component;
    bool targetsComponent = false;
    std::vector<Value> args;  // call arguments, or the value of a set
    nlohmann::json source;    // the step as written, to check it again after a load
    bool deferred = false;    // not checked yet: its target is not in the starting scene
    uint64_t loads = 0;       // the scene loads that had completed when it was checked
    size_t segment = 0;       // how many "until" steps come before it
  };

 private:
  static Result<InputScript> fromJson(const nlohmann::json& root, const std::string& path,
                                      Scene& scene, const TypeRegistry& types);
  void apply(const Step& step, Scene& scene, const TypeRegistry& types);
  void applyStepsInFrame(int64_t frame, Scene& scene, const TypeRegistry& types);
  // The frame a step acts in; the step's segment must have begun.
  int64_t frameOf(const Step& step) const;
  // Tests the "until" that opens the next segment; true when it held and that segment began.
  bool advance(int64_t frame, Scene& scene, const TypeRegistry& types);
  void failWait(size_t wait, std::string why);

  // An "until" step: it opens the segment after the one it follows.
  struct Wait {
    size_t index = 0;  // in the file
    StepCondition condition;
    int64_t within = 0;
    std::shared_ptr<LogWatch> watch;  // for a log condition
    int64_t firstTest = -1;           // the frame of its first test, once waited for
    int64_t metAt = -1;
  };

  std::vector<Step> steps_;     // sorted by segment, then by frame
  size_t before_ = 0, in_ = 0;  // cursors of the two passes
  std::vector<Wait> waits_;     // waits_[k] opens segment k + 1
  size_t segment_ = 0;          // the segment whose steps run now
  std::optional<std::string> failure_;
};

}  // namespace adv
