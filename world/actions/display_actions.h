#pragma once
// Display switches: a component's enabled switch, a sprite renderer's, an image's or a
// text's; an image's ray-cast target; an image resized to its sprite. The switches keep the
// component they found last and act on it when a later entry's target is gone.
#include "platform/fsm/action.h"
#include "platform/scene/component.h"

namespace adv {

class Image;
class SpriteRenderer;
class Text;

// component.enabled := active.
class ActivateComponent : public Action {
  ADV_ACTION(ActivateComponent, "ActivateComponent")
 public:
  FsmObject component;
  FsmBool active;

  static void reflect(TypeBuilder<ActivateComponent>& type);
  void onEnter() override;
};

// The target's component of type C: enabled := enable.
template <class C>
class EnableAction : public Action {
 public:
  FsmTarget sceneObject;
  FsmBool enable;

  void onEnter() override;  // defined for the three kinds below

 protected:
  Ref<C> found_;
};

class EnableSprite : public EnableAction<SpriteRenderer> {
  ADV_ACTION(EnableSprite, "EnableSprite")
 public:
  static void reflect(TypeBuilder<EnableSprite>& type);
};

class EnableImage : public EnableAction<Image> {
  ADV_ACTION(EnableImage, "EnableImage")
 public:
  static void reflect(TypeBuilder<EnableImage>& type);
};

class EnableText : public EnableAction<Text> {
  ADV_ACTION(EnableText, "EnableText")
 public:
  static void reflect(TypeBuilder<EnableText>& type);
};

// The target's image catches pointer ray casts or not.
class ImageSetRaycastTarget : public Action {
  ADV_ACTION(ImageSetRaycastTarget, "ImageSetRaycastTarget")
 public:
  FsmTarget sceneObject;
  FsmBool on;

  static void reflect(TypeBuilder<ImageSetRaycastTarget>& type);
  void onEnter() override;
};

// The target image's rectangle takes the pixel size of its sprite.
class SetImageNativeSize : public Action {
  ADV_ACTION(SetImageNativeSize, "SetImageNativeSize")
 public:
  FsmTarget sceneObject;

  static void reflect(TypeBuilder<SetImageNativeSize>& type);
  void onEnter() override;

 private:
  Ref<Image> image_;
};

}  // namespace adv
