#pragma once
// What content calls to switch scenes: `loadScene(name)` asks for a scene by name or
// content-relative path (see scene_loads.h); `dontDestroyOnLoad()` marks this object's root
// to survive loads, as `surviveLoads` does from the start.
#include <string>

#include "platform/scene/component.h"

namespace adv {

template <class T>
class TypeBuilder;

class SceneLoader : public Component {
  ADV_COMPONENT(SceneLoader, "SceneLoader")
 public:
  bool surviveLoads = false;

  void loadScene(const std::u16string& name);
  void dontDestroyOnLoad();
  static void reflect(TypeBuilder<SceneLoader>& type);

 protected:
  void onCreate() override;
};

}  // namespace adv
