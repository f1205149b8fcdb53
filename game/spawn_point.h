#pragma once
// Where the player comes into a scene. When the scene starts and the global string `global`
// (default "entrance") equals `entrance`, the player object is put at this object's position:
// its navigation agent is warped there (or, without one, its transform moved). A door that
// leads here sets the global to the name of the spawn point beside it before the load, so
// that returning to a room puts the player back at the door they left by.
#include <string>

#include "game/global_values.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

namespace adv {

template <class T>
class TypeBuilder;

class SpawnPoint : public Component {
  ADV_COMPONENT(SpawnPoint, "SpawnPoint")
 public:
  std::string global = "entrance";
  std::string entrance;
  Ref<SceneObject> player;

  void onStart() override;
  static void reflect(TypeBuilder<SpawnPoint>& type);

 private:
  GlobalReading reading_;
};

}  // namespace adv
