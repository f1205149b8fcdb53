/*
 * Asks the input on each update whether the key went down and runs the bound calls then; holding
 * the key does not repeat them.
 */
#include "game/key_binding.h"

#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"

namespace adv {

void KeyBinding::reflect(TypeBuilder<KeyBinding>& type) {
  type.summary("Runs calls when a key goes down.")
      .field("key", &KeyBinding::key)
      .field("onPress", &KeyBinding::onPress);
}

void KeyBinding::onUpdate() {
  if (scene().input().getKeyDown(key)) onPress.invoke(sceneObject().path() + "#KeyBinding.onPress");
}

}  // namespace adv
