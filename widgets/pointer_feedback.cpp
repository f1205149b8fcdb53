/*
 * Answers pointer events and toggle changes with scale changes and sounds. Each component finds
 * its companion control or audio source on its own object, then its handlers act through that
 * reference. The scaling components write the transform directly, so the last writer wins. One
 * sound component reuses assigned sources, while another creates a temporary object per sound,
 * tracks it in a list and clears that list out in its update.
 */
#include "widgets/pointer_feedback.h"

#include <algorithm>

#include "platform/audio/audio_clip_codec.h"
#include "platform/controls/selectable.h"
#include "platform/controls/toggle.h"
#include "platform/reflect/field_checks.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"

namespace adv {
namespace {

// This overwrites all three axes, so an element laid out with another scale doesn't get it back:
// "normal" means 1.
void setUniformScale(Component& c, float s) {
  c.sceneObject().transform().setLocalScale({s, s, s});
}

}  // namespace

// A missing control counts as not interactable here, whereas the hover scaling treats it as
// permission to grow.
bool feedbackInteractable(const Selectable* selectable) {
  return selectable && selectable->interactable;
}

void UiMouseOverScale::reflect(TypeBuilder<UiMouseOverScale>& type) {
  type.summary("Grows the element to scale while the pointer is over it (unless not interactable).")
      .needs<Selectable>()
      .field("scale", &UiMouseOverScale::scale, checks::finite);
}

void UiMouseOverScale::onCreate() {
  selectable_ = getComponent<Selectable>();
}

// An element disabled while hovered may get no exit event, so the enlargement is undone here.
void UiMouseOverScale::onDisable() {
  setUniformScale(*this, 1);
}

void UiMouseOverScale::onPointerEnter(PointerEventData&) {
  Selectable* s = selectable_.get();
  if (!s || s->interactable) setUniformScale(*this, scale);
}

void UiMouseOverScale::onPointerExit(PointerEventData&) {
  setUniformScale(*this, 1);
}

void UiMouseSound::reflect(TypeBuilder<UiMouseSound>& type) {
  type.summary("Sets and plays a sound when the pointer enters or presses an interactable element.")
      .needs<Selectable>()
      .field("overSound", &UiMouseSound::overSound)
      .field("downSound", &UiMouseSound::downSound)
      .field("over", &UiMouseSound::over)
      .field("down", &UiMouseSound::down);
}

void UiMouseSound::onCreate() {
  selectable_ = getComponent<Selectable>();
}

// A null clip leaves the source's present clip in place, and that clip is then what plays.
void UiMouseSound::sound(AudioSource* source, AudioClip* clip) {
  if (!source) return;
  if (clip) source->setClip(clip);  // also when nothing will play
  if (feedbackInteractable(selectable_.get())) source->play();
}

void UiMouseSound::onPointerEnter(PointerEventData&) {
  sound(overSound.get(), over.get());
}

void UiMouseSound::onPointerDown(PointerEventData&) {
  sound(downSound.get(), down.get());
}

void UiMouseSoundPlus::reflect(TypeBuilder<UiMouseSoundPlus>& type) {
  type.summary("A new copy of soundTemplate for every enter or press of an interactable element.")
      .needs<Selectable>()
      .field("soundTemplate", &UiMouseSoundPlus::soundTemplate)
      .field("over", &UiMouseSoundPlus::over)
      .field("down", &UiMouseSoundPlus::down);
}

void UiMouseSoundPlus::onCreate() {
  selectable_ = getComponent<Selectable>();
}

void UiMouseSoundPlus::onPointerEnter(PointerEventData&) {
  copy(over.get());
}

void UiMouseSoundPlus::onPointerDown(PointerEventData&) {
  copy(down.get());
}

// The copy is built inactive and then activated, so that it takes its clip before its
// source wakes (and plays, when the template plays on awake). It is active even when the
// template's object is not: a template kept inactive in the scene stays silent itself.
void UiMouseSoundPlus::copy(AudioClip* clip) {
  AudioSource* from = soundTemplate.get();
  if (!from || !feedbackInteractable(selectable_.get())) return;
  SceneObject& original = from->sceneObject();
  // The free name is asked for among the template's siblings, because the copy is placed under the
  // same parent.
  SceneObject* o = scene().createObject(
      scene().freeChildName(original.parent(), original.name() + " (copy)"), original.parent());
  o->setActive(false);
  // Of the transform, only the local position is carried over.
  o->transform().setLocalPosition(original.transform().localPosition());
  auto* source = o->addComponent<AudioSource>();
  source->loop = from->loop;
  source->playOnAwake = from->playOnAwake;
  source->mute = from->mute;
  source->setVolume(from->volume());
  // Unlike sound(), this hands over a null clip too, so the copy doesn't fall back on the
  // template's clip.
  source->setClip(clip);
  o->setActive(true);
  copies_.emplace_back(source);
}

// A copy that has stopped sounding (or never started) is removed.
void UiMouseSoundPlus::onUpdate() {
  // A sounding copy is kept. One that is silent has its object destroyed and its entry dropped,
  // and an entry whose source has already gone is just dropped.
  std::erase_if(copies_, [](const Ref<AudioSource>& c) {
    AudioSource* s = c.get();
    if (s && s->isPlaying()) return false;
    if (s) s->sceneObject().destroy();
    return true;
  });
}

void UiMouseSoundPlus::onDestroy() {
  // Clearing drops the references only; no copy's object is destroyed here.
  copies_.clear();  // copies still sounding finish on their own objects
}

// Entries whose source has gone stay in the list until the next update, so they are left out of
// the count.
size_t UiMouseSoundPlus::copyCount() const {
  return static_cast<size_t>(
      std::count_if(copies_.begin(), copies_.end(), [](const auto& c) { return c.get(); }));
}

void MouseOverPlaySound::reflect(TypeBuilder<MouseOverPlaySound>& type) {
  type.summary("Plays the object's audio source from the start when the pointer enters.")
      .needs<AudioSource>();
}

// The source is found at the first run, so a pointer entering before that plays nothing.
void MouseOverPlaySound::onStart() {
  sourse_ = getComponent<AudioSource>();
}

void MouseOverPlaySound::onPointerEnter(PointerEventData&) {
  if (AudioSource* s = sourse_.get()) s->play();
}

void ToggleIsOnScale::reflect(TypeBuilder<ToggleIsOnScale>& type) {
  type.summary("Shows the element at scale while its toggle is on; click() follows the toggle.")
      .needs<Toggle>()
      .field("scale", &ToggleIsOnScale::scale, checks::finite)
      .op("click", &ToggleIsOnScale::click, {});
}

void ToggleIsOnScale::onCreate() {
  toggle_ = getComponent<Toggle>();
}

// Applying the toggle's state at the first run gives a toggle that begins on its enlarged size
// without waiting for a change. The lookup in onCreate has to come first.
void ToggleIsOnScale::onStart() {
  click();
}

void ToggleIsOnScale::click() {
  Toggle* t = toggle_.get();
  if (!t) return;
  // With scale 1.2, a toggle that is on gives 1.2 on every axis and one that is off gives 1. The
  // value is set, not multiplied, so repeated calls don't build up.
  setUniformScale(*this, t->isOn() ? scale : 1);
}

}  // namespace adv
