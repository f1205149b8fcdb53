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
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/result.h"
#include "platform/input/input.h"
#include "platform/reflect/value.h"
#include "platform/scene/object.h"

namespace adv {

class Scene;
class TypeRegistry;

// Runs longer than this many frames are refused.
inline constexpr int64_t kMaxFrames = 10'000'000;

class InputScript {
 public:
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
  // The last frame at which a step acts (a click's release included); -1 without steps.
  int64_t lastFrame() const;
  // How many steps act after `frame`.
  size_t stepsAfter(int64_t frame) const;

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
  };

 private:
  static Result<InputScript> fromJson(const nlohmann::json& root, const std::string& path,
                                      Scene& scene, const TypeRegistry& types);
  void apply(const Step& step, Scene& scene, const TypeRegistry& types);

  std::vector<Step> steps_;     // sorted by frame
  size_t before_ = 0, in_ = 0;  // cursors of the two passes
};

}  // namespace adv
