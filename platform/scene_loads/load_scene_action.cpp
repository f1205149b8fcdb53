/*
 * Passes the scene text, converted to UTF-8, to the scene's SceneLoads service and finishes at
 * once; the load itself happens later, in that service's end-of-frame hook.
 */
#include "platform/scene_loads/internal/load_scene_action.h"

#include "platform/fsm/action_builder.h"
#include "platform/scene_loads/scene_loads.h"
#include "platform/text/utf.h"

namespace adv::actions {

void LoadScene::reflect(TypeBuilder<LoadScene>& type) {
  type.summary("Loads another scene, by name or content-relative path, at the end of the frame; then finishes.")
      .param("scene", &LoadScene::scene, u"")
      .role(FieldRole::SceneName);
}

void LoadScene::onEnter() {
  Action::scene().service<SceneLoads>().request(u8(scene.value()));
  finish();
}

}  // namespace adv::actions
