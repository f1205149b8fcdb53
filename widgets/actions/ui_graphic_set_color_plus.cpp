/*
 * Recolours a graphic as a state machine action. onEnter looks up the graphic, saves its colour if
 * it is to be restored, and applies the new one; with everyFrame the action stays unfinished and
 * onUpdate applies it again from the current parameters. onExit writes the saved colour back.
 * Saving has to come before the first apply, or the new colour would be the one restored.
 */
#include "widgets/actions/ui_graphic_set_color_plus.h"

#include "platform/fsm/action_builder.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/graphic.h"

namespace adv {

namespace {

// Sets `c` on every graphic of the subtree; `activeOnly` skips inactive objects.
void colourSubtree(SceneObject& o, Color c, bool activeOnly) {
  // An inactive object ends the walk for its whole branch, since nothing below it can be active in
  // the hierarchy.
  if (activeOnly && !o.activeInHierarchy()) return;
  for (Graphic* g : o.getComponents<Graphic>()) g->color = c;
  for (SceneObject* child : o.children()) colourSubtree(*child, c, activeOnly);
}

}  // namespace

void UiGraphicSetColorPlus::reflect(TypeBuilder<UiGraphicSetColorPlus>& type) {
  type.summary(
          "Sets the colour of the target's graphic (and of the graphics below it), whole or by "
          "channel, once or every frame; can put it back on exit.")
      .param("sceneObject", &UiGraphicSetColorPlus::sceneObject)
      .param("color", &UiGraphicSetColorPlus::color)
      .param("red", &UiGraphicSetColorPlus::red)
      .param("green", &UiGraphicSetColorPlus::green)
      .param("blue", &UiGraphicSetColorPlus::blue)
      .param("alpha", &UiGraphicSetColorPlus::alpha)
      .param("resetOnExit", &UiGraphicSetColorPlus::resetOnExit, false)
      .param("everyFrame", &UiGraphicSetColorPlus::everyFrame)
      .param("includeChild", &UiGraphicSetColorPlus::includeChild);
}

void UiGraphicSetColorPlus::onEnter() {
  if (SceneObject* o = resolve(sceneObject)) component_ = o->getComponent<Graphic>();
  // Decided once at entry, so a later change of resetOnExit does not affect this stay in the
  // state.
  restoreOnExit_ = resetOnExit.value() && component_;
  if (restoreOnExit_) originalColor_ = component_->color;
  apply();
  if (!everyFrame) finish();
}

void UiGraphicSetColorPlus::apply() {
  Graphic* g = component_.get();
  if (!g) return;
  // Starting from the current colour lets unset channels survive. With color (1, 1, 1, 1) and
  // alpha 0.5 the result is (1, 1, 1, 0.5).
  Color c = g->color;
  if (!color.isNone()) c = color.value();
  if (!red.isNone()) c.r = red.value();
  if (!green.isNone()) c.g = green.value();
  if (!blue.isNone()) c.b = blue.value();
  if (!alpha.isNone()) c.a = alpha.value();
  g->color = c;
  // The graphics below receive the finished colour whole, so a channel left unset comes from the
  // target's graphic and not from their own.
  if (includeChild)
    if (SceneObject* o = resolve(sceneObject)) colourSubtree(*o, c, false);
}

void UiGraphicSetColorPlus::onExit() {
  Graphic* g = component_.get();
  if (!g || !restoreOnExit_) return;
  // Cleared so that another exit without a new entry restores nothing.
  restoreOnExit_ = false;
  g->color = originalColor_;
  if (includeChild)
    if (SceneObject* o = resolve(sceneObject)) colourSubtree(*o, originalColor_, true);
}

}  // namespace adv
