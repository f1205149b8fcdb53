/*
 * Switches scenes in two hooks of the frame. A request just stores a name; endOfFrame turns it
 * into a path, tries the file on a scratch scene, parks the parsed JSON and destroys the old
 * roots, and afterDestruction builds the new objects from that JSON. A non-empty loadingFile_
 * links the two hooks. waitForLoad watches the completed count, which rises at the end of the
 * second.
 */
#include "platform/scene_loads/scene_loads.h"

#include <filesystem>

#include "platform/scene_files/json_positions.h"
#include "platform/scene_files/json_text.h"
#include "platform/scene_files/scene_loader.h"
#include "platform/fsm/fsm.h"
#include "platform/fsm/fsm_scene.h"
#include "platform/fsm/fsm_state.h"
#include "platform/log/log.h"
#include "platform/scene_loads/internal/load_scene_action.h"
#include "platform/scene_loads/scene_loader_component.h"

namespace adv {
namespace {

std::string& folder() {
  static std::string f;
  return f;
}

SceneObject& rootOf(SceneObject& o) {
  SceneObject* r = &o;
  while (r->parent()) r = r->parent();
  return *r;
}

}  // namespace

void setContentFolder(std::string path) { folder() = std::move(path); }
const std::string& contentFolder() { return folder(); }

Result<std::string> sceneFilePath(std::string_view name) {
  namespace fs = std::filesystem;
  if (name.empty()) return fail("no scene name given");
  fs::path relative = fs::path(std::string(name)).lexically_normal();
  // On Windows "C:room" has a root name without being absolute, so testing for an absolute path
  // alone would let it through.
  if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory())
    return fail("scene \"" + std::string(name) + "\": give a name or a path inside the content folder");
  // Normalising has already folded inner steps: "rooms/../attic" is now "attic" and passes, while
  // "rooms/../../x" is "../x" and is refused.
  if (!relative.empty() && *relative.begin() == "..")
    return fail("scene \"" + std::string(name) + "\" is outside the content folder");
  // Appends rather than replaces, so "attic.v2" becomes "attic.v2.json".
  if (relative.extension() != ".json") relative += ".json";
  return (fs::path(contentFolder()) / relative).string();
}

void SceneLoads::request(std::string name) { requested_ = std::move(name); }

// Roots that endOfFrame has already destroyed do not come back; survivors and the completed count
// stay as they are.
void SceneLoads::cancel() {
  requested_.reset();
  loadingFile_.clear();
  loading_ = nlohmann::json();
}

void SceneLoads::keepThroughLoads(SceneObject& object) {
  // endOfFrame tests roots alone, so a mark on a child would never be found.
  SceneObject& root = rootOf(object);
  if (!survives(root)) survivors_.emplace_back(&root);
}

bool SceneLoads::survives(const SceneObject& object) const {
  for (auto& s : survivors_)
    if (s.get() == &object) return true;
  return false;
}

void SceneLoads::endOfFrame() {
  if (!requested_) return;
  std::string name = std::move(*requested_);
  // A moved-from optional still holds a value; without the reset the request would run again next
  // frame.
  requested_.reset();
  Log& log = engineLog();
  auto path = sceneFilePath(name);
  if (!path) {
    log.errorf("Cannot load a scene: {}; scene {} keeps running", path.error(), scene_.name());
    return;
  }
  JsonPositions positions;
  auto root = readJsonFile(*path, &positions);
  // The whole file is checked before anything of the running scene goes.
  Result<void> checked = root ? Result<void>() : Result<void>(fail(root.error()));
  if (checked && !scene_.types()) checked = fail("the running scene names no types");
  if (checked) {
    Scene scratch;
    scratch.setTypes(scene_.types());
    scratch.beginLoading();
    checked = loadSceneObjects(scratch, *root, *path, *scene_.types(), &positions);
  }
  if (!checked) {
    log.errorf("Cannot load scene {}: {}; scene {} keeps running", *path, checked.error(),
               scene_.name());
    return;
  }
  // Globals the running scene has keep their values (state machines may have set them).
  if (auto globals = root->find("globals"); globals != root->end() && globals->is_object()) {
    const FsmGlobals* have = scene_.findService<FsmGlobals>();
    // Erasing from the parsed file keeps the later load from setting these. If the scene has
    // "coins" and the file lists "coins" and "lamp", just "lamp" stays.
    for (auto it = globals->begin(); it != globals->end();)
      it = have && have->find(it.key()) ? globals->erase(it) : std::next(it);
  }
  loading_ = std::move(*root);
  loadingFile_ = *path;
  // Works on a copy of the list, so destroying roots cannot disturb the loop.
  std::vector<SceneObject*> roots = scene_.roots();
  for (SceneObject* r : roots)
    if (!survives(*r)) r->destroy();
}

void SceneLoads::afterDestruction() {
  if (loadingFile_.empty()) return;
  std::string file = std::move(loadingFile_);
  // A moved-from string may keep its text, and a leftover name would start another load after the
  // next destroy phase.
  loadingFile_.clear();
  nlohmann::json root = std::move(loading_);
  loading_ = nlohmann::json();
  scene_.beginLoading();
  auto r = loadSceneObjects(scene_, root, file, *scene_.types());
  scene_.finishLoading();
  scene_.setName(sceneNameOf(file));
  if (!r) engineLog().errorf("Loading scene {} stopped: {}", file, r.error());
  // Counted even when loading stopped with an error, because the old scene is gone by then and
  // waitForLoad must still resume.
  ++completed_;
}

bool canLoadScenes(const Scene& scene) {
  if (scene.findService<SceneLoads>()) return true;
  bool found = false;
  scene.forEachObject([&](SceneObject& o) {
    for (auto& c : o.components()) {
      // Leaves this object's visit, not the whole walk; the remaining objects are still visited.
      if (found) return;
      if (c->typeName() == SceneLoader::kTypeName) found = true;
      if (auto* fsm = dynamic_cast<const Fsm*>(c.get()))
        for (auto& state : fsm->states())
          for (auto& a : state->actions())
            if (a->typeName() == actions::LoadScene::kTypeName) found = true;
    }
  });
  return found;
}

Routine waitForLoad(Scene& scene) {
  SceneLoads& loads = scene.service<SceneLoads>();
  const uint64_t before = loads.completed();
  // Routines resume after the start phase, so the first frame that sees the load done is
  // one in which the new objects have started.
  while (loads.completed() == before) co_await NextFrame{};
}

}  // namespace adv
