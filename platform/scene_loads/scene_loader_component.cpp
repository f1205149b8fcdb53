/*
 * Gives content a component whose operations go straight to the scene's SceneLoads service, which
 * holds the requests and marks and does the switch later.
 */
#include "platform/scene_loads/scene_loader_component.h"

#include "platform/reflect/type_registry.h"
#include "platform/scene_loads/scene_loads.h"
#include "platform/text/utf.h"

namespace adv {

void SceneLoader::reflect(TypeBuilder<SceneLoader>& type) {
  type.summary("Loads another scene at the end of the frame; can keep its object through loads.")
      .field("surviveLoads", &SceneLoader::surviveLoads)
      .op("loadScene", &SceneLoader::loadScene, {{"name", FieldRole::SceneName}})
      .op("dontDestroyOnLoad", &SceneLoader::dontDestroyOnLoad);
}

// The flag is read here at creation, so setting it afterwards marks nothing; dontDestroyOnLoad
// does that.
void SceneLoader::onCreate() {
  if (surviveLoads) scene().service<SceneLoads>().keepThroughLoads(sceneObject());
}

void SceneLoader::loadScene(const std::u16string& name) { scene().service<SceneLoads>().request(u8(name)); }

void SceneLoader::dontDestroyOnLoad() { scene().service<SceneLoads>().keepThroughLoads(sceneObject()); }

}  // namespace adv
