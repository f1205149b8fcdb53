#pragma once
// Names what is under the pointer. Every frame the text on this object shows the term of
// the HoverName on the scene object under the pointer (the object hit by a ray through the
// pointer from `theCamera` against `layerMask`, with the aspect correction of click-to-walk,
// or an ancestor of it), in the current language, and "" over anything else. The pointer is
// the first touch while a finger is down, else the mouse; with no touch and a mouse that has
// not moved yet nothing is named. An interface element over the scene hides it, except
// `area` (the element that takes the clicks on the scene).
//
// When the pointer comes over a named thing, `onUsable` runs; when it leaves it for
// something unnamed, `onNothing` runs (a cursor that changes: SwitchCursor's changeFinger
// and changeNone).
#include <string>

#include "platform/camera/camera.h"
#include "platform/scene_files/call_list.h"
#include "platform/physics/layer_mask.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/text.h"

namespace adv {

template <class T>
class TypeBuilder;

// The localisation term that names a scene object under the pointer.
class HoverName : public Component {
  ADV_COMPONENT(HoverName, "HoverName")
 public:
  std::string term;
  static void reflect(TypeBuilder<HoverName>& type);
};

class HoverLabel : public Component {
  ADV_COMPONENT(HoverLabel, "HoverLabel")
 public:
  static constexpr float kMaxHoverDistance = 100.0f;

  Ref<Camera> theCamera;
  LayerMask layerMask;
  Ref<SceneObject> area;
  CallList onUsable;
  CallList onNothing;

  void onCreate() override { label_ = getComponent<Text>(); }
  void onUpdate() override;
  static void reflect(TypeBuilder<HoverLabel>& type);

 private:
  HoverName* nameUnder(Vector2 pointer);

  Ref<Text> label_;
  bool overUsable_ = false;
};

}  // namespace adv
