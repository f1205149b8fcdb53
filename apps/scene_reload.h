#pragma once
// The player's live reload: when a file the scene was made from changes on disk, the scene
// is loaded again. A load that fails leaves the running scene as it is and keeps the error
// to show; the same change is not tried twice, so the next save of a file tries again.
#include <functional>
#include <memory>
#include <string>

#include "apps/watched_files.h"
#include "platform/core/files_read.h"
#include "platform/core/result.h"

namespace adv {

class Scene;

struct ReloadCheck {
  enum class Outcome { Unchanged, Reloaded, Failed };
  Outcome outcome = Outcome::Unchanged;
  std::string changed;  // the first changed file
  std::string error;    // Failed: why the load failed
};

class SceneReload {
 public:
  using Load = std::function<Result<std::unique_ptr<Scene>>()>;
  explicit SceneReload(Load load) : load_(std::move(load)) {}

  // Watches the files read since the last call (all of them on the first).
  void takeReads();
  // Reloads into `scene` when a watched file changed (the old scene is unloaded after the
  // new one loaded); leaves `scene` alone otherwise.
  ReloadCheck check(std::unique_ptr<Scene>& scene);
  const WatchedFiles& watched() const { return watched_; }

 private:
  Load load_;
  FilesReadScope reads_;
  WatchedFiles watched_;
};

}  // namespace adv
