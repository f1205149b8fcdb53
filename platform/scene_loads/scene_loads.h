#pragma once
// Scenes that load scenes. Content asks for a scene by name ("room", taken as "room.json")
// or by a path relative to the content folder ("rooms/attic.json"); the switch happens at
// the end of the frame that asked:
//   - at the end-of-frame phase the file is read and checked whole (into a scratch scene that
//     never runs); a missing or bad file is an error in the log naming the file, and the
//     current scene keeps running;
//   - then every root object not marked to survive loads is destroyed, with the usual
//     onDisable and onDestroy callbacks, in the frame's destroy phase;
//   - after that phase the new scene's objects are added to the running scene and get
//     onCreate and onEnable; they start at the next frame. Surviving objects keep their
//     components, fields and routines.
// The new file's sections apply as in a first load; its globals that the running scene
// already has keep their current values. The last request of a frame wins.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/result.h"
#include "platform/loop/routine.h"
#include "platform/scene/scene.h"

namespace adv {

// The folder scene names are taken from (the `adventure` command sets it to the folder of
// the scene it starts with); "" for the working directory.
void setContentFolder(std::string folder);
const std::string& contentFolder();
// The file a scene name or content-relative path names, or an error for a name that is
// empty, absolute or reaches outside the content folder.
Result<std::string> sceneFilePath(std::string_view name);

class SceneLoads : public SceneService {
 public:
  explicit SceneLoads(Scene& scene) : scene_(scene) {}

  // Asks for `name` to replace the running scene at the end of this frame.
  void request(std::string name);
  bool requested() const { return requested_.has_value(); }
  // True from a request until its scene's objects have been added.
  bool inFlight() const { return requested_.has_value() || !loadingFile_.empty(); }
  // Drops a request and a load under way (a saved game being put back replaces the scene).
  void cancel();
  // Marks the root of `object` to survive every later load.
  void keepThroughLoads(SceneObject& object);
  bool survives(const SceneObject& object) const;
  // Loads completed so far (the starting scene is 0).
  uint64_t completed() const { return completed_; }
  // Counts a replacement of the scene's objects made elsewhere (a saved game put back) as a
  // completed load, so that what follows loads sees it.
  void countReplacement() { ++completed_; }

  void endOfFrame() override;
  void afterDestruction() override;

 private:
  Scene& scene_;
  std::optional<std::string> requested_;
  std::string loadingFile_;
  nlohmann::json loading_;
  std::vector<Ref<SceneObject>> survivors_;
  uint64_t completed_ = 0;
};

// True when content of `scene` can ask for a scene load (a SceneLoader component or a state
// machine with a LoadScene action), or one was asked for already.
bool canLoadScenes(const Scene& scene);

// A routine that resumes once the next scene load has completed and the new scene's objects
// have started (the frame after the switch, after its updates). Runs on a surviving object.
Routine waitForLoad(Scene& scene);

}  // namespace adv
