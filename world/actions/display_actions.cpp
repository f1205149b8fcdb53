/*
 * One-shot state machine actions that change how an object is displayed or whether it reacts to
 * the pointer. Each does its work in onEnter and finishes there, whether or not it found something
 * to change. The sprite, image and text switches share one template body and one reflect helper,
 * differing in the component type and the summary.
 */
#include "world/actions/display_actions.h"

#include "platform/fsm/action_builder.h"
#include "platform/scene/scene.h"
#include "platform/sprites/sprite_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace adv {

void ActivateComponent::reflect(TypeBuilder<ActivateComponent>& type) {
  type.summary("Switches a component on or off.")
      .param("component", &ActivateComponent::component)
      .param("active", &ActivateComponent::active, false);
}

void ActivateComponent::onEnter() {
  // The one action here that logs a missing component; the others pass over it silently.
  if (Component* c = component.component())
    c->setEnabled(active.value());
  else
    logWarning("no component to switch");
  finish();
}

template <class C>
void EnableAction<C>::onEnter() {
  // found_ outlives the call: if the target does not resolve, the component found on an earlier
  // entry is switched. A target that resolves but lacks the component empties it, and nothing is
  // switched.
  if (SceneObject* o = resolve(sceneObject)) found_ = o->template getComponent<C>();
  if (C* c = found_.get()) c->setEnabled(enable.value());
  finish();
}
// The template body is visible only in this source file, so another component type needs its own
// instantiation here to link.
template class EnableAction<SpriteRenderer>;
template class EnableAction<Image>;
template class EnableAction<Text>;

// Works for any action type with sceneObject and enable members.
template <class A>
void reflectEnable(TypeBuilder<A>& type, const char* summary) {
  type.summary(summary).param("sceneObject", &A::sceneObject).param("enable", &A::enable, false);
}

void EnableSprite::reflect(TypeBuilder<EnableSprite>& type) {
  reflectEnable(type, "Switches the target's sprite renderer on or off.");
}
void EnableImage::reflect(TypeBuilder<EnableImage>& type) {
  reflectEnable(type, "Switches the target's image on or off.");
}
void EnableText::reflect(TypeBuilder<EnableText>& type) {
  reflectEnable(type, "Switches the target's text on or off.");
}

void ImageSetRaycastTarget::reflect(TypeBuilder<ImageSetRaycastTarget>& type) {
  type.summary("Makes the target's image catch or ignore the pointer.")
      .param("sceneObject", &ImageSetRaycastTarget::sceneObject)
      .param("on", &ImageSetRaycastTarget::on, false);
}

void ImageSetRaycastTarget::onEnter() {
  if (SceneObject* o = resolve(sceneObject))
    if (auto* image = o->getComponent<Image>()) image->raycastTarget = on.value();
  finish();
}

void SetImageNativeSize::reflect(TypeBuilder<SetImageNativeSize>& type) {
  type.summary("Resizes the target's image to the pixel size of its sprite.")
      .param("sceneObject", &SetImageNativeSize::sceneObject);
}

void SetImageNativeSize::onEnter() {
  // As with found_, an unresolved target leaves the image from an earlier entry in use.
  if (SceneObject* o = resolve(sceneObject)) image_ = o->getComponent<Image>();
  if (Image* image = image_.get()) {
    const SpritePtr& sprite = image->sprite();
    auto* rect = image->getComponent<RectTransform>();
    if (sprite && rect) {
      // With anchors 0 to 1 and a 64 by 32 sprite, the upper anchor drops to 0 first, so the size
      // delta of 64 by 32 is the full size and not an addition to the parent's.
      rect->setAnchorMax(rect->anchorMin());  // a stretched element would not take the size
      rect->setSizeDelta({sprite->rect.width, sprite->rect.height});
    }
  }
  finish();
}

}  // namespace adv
