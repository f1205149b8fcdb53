#include "apps/scene_reload.h"

#include "platform/scene/scene.h"

namespace adv {

void SceneReload::takeReads() {
  for (const std::string& path : reads_.take()) watched_.watch(path);
}

ReloadCheck SceneReload::check(std::unique_ptr<Scene>& scene) {
  takeReads();
  ReloadCheck result;
  std::vector<std::string> changed = watched_.changed();
  if (changed.empty()) return result;
  result.changed = changed.front();
  auto loaded = load_();
  if (!loaded) {
    // The old scene's files and the ones the failed load read are all watched: mending
    // any of them tries again.
    takeReads();
    watched_.settle();
    result.outcome = ReloadCheck::Outcome::Failed;
    result.error = loaded.error();
    return result;
  }
  // The new scene's files replace the old one's.
  std::vector<std::string> used = reads_.take();
  watched_.clear();
  for (const std::string& path : used) watched_.watch(path);
  scene = std::move(*loaded);
  result.outcome = ReloadCheck::Outcome::Reloaded;
  return result;
}

}  // namespace adv
