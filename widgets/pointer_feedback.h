#pragma once
// Feedback of interface elements to the pointer: growing while hovered, sounds on enter and
// press, staying enlarged while a toggle is on. Each sits on the element's own object and
// looks up its companion there once. "Interactable" means the object's selectable control
// is present and its `interactable` flag is set. Scales are set, never animated; a missing
// companion or clip makes the feedback silently not happen.
//
//   UiMouseOverScale    enter: uniform `scale` (1.2) unless a selectable control there is
//                       not interactable (no control at all: it grows). Exit and being
//                       disabled: the normal scale, unconditionally.
//   UiMouseSound        enter: if `overSound` is set, `over` (when set) becomes its clip,
//                       interactable or not; then, if interactable, it plays from the start.
//                       Press: the same with `downSound` and `down`.
//   UiMouseSoundPlus    enter (press): if interactable, a new copy of `soundTemplate`'s
//                       object is made, its source taking `over` (`down`); it plays as the
//                       template is set up to (playOnAwake), so quick presses overlap. Copies
//                       are removed once they have stopped sounding. A copy is a sibling of the
//                       template named "NAME (copy)", "NAME (copy) 2", ..., one name each.
//   MouseOverPlaySound  enter: plays the object's audio source (`sourse`, found when it
//                       first runs) from the start with its own clip, interactable or not.
//   ToggleIsOnScale     when it first runs and on click() (bound to the toggle's
//                       onValueChanged): uniform `scale` (1.2) while the toggle is on, else
//                       the normal scale.
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/events/pointer_handlers.h"
#include "platform/scene/component.h"

namespace adv {

class Selectable;
class Toggle;
template <class T>
class TypeBuilder;

// Whether feedback may be given: a selectable control on the object, interactable.
bool feedbackInteractable(const Selectable* selectable);

class UiMouseOverScale : public Component, public PointerEnterHandler, public PointerExitHandler {
  ADV_COMPONENT(UiMouseOverScale, "UiMouseOverScale")
 public:
  float scale = 1.2f;

  void onCreate() override;
  void onDisable() override;
  void onPointerEnter(PointerEventData& event) override;
  void onPointerExit(PointerEventData& event) override;

  static void reflect(TypeBuilder<UiMouseOverScale>& type);

 private:
  Ref<Selectable> selectable_;
};

class UiMouseSound : public Component, public PointerEnterHandler, public PointerDownHandler {
  ADV_COMPONENT(UiMouseSound, "UiMouseSound")
 public:
  Ref<AudioSource> overSound;
  Ref<AudioSource> downSound;
  Ref<AudioClip> over;
  Ref<AudioClip> down;

  void onCreate() override;
  void onPointerEnter(PointerEventData& event) override;
  void onPointerDown(PointerEventData& event) override;

  static void reflect(TypeBuilder<UiMouseSound>& type);

 private:
  void sound(AudioSource* source, AudioClip* clip);
  Ref<Selectable> selectable_;
};

class UiMouseSoundPlus : public Component, public PointerEnterHandler, public PointerDownHandler {
  ADV_COMPONENT(UiMouseSoundPlus, "UiMouseSoundPlus")
 public:
  Ref<AudioSource> soundTemplate;
  Ref<AudioClip> over;
  Ref<AudioClip> down;

  void onCreate() override;
  void onUpdate() override;
  void onDestroy() override;
  void onPointerEnter(PointerEventData& event) override;
  void onPointerDown(PointerEventData& event) override;

  // The copies made so far that are still there.
  size_t copyCount() const;

  static void reflect(TypeBuilder<UiMouseSoundPlus>& type);

 private:
  void copy(AudioClip* clip);
  Ref<Selectable> selectable_;
  std::vector<Ref<AudioSource>> copies_;
};

class MouseOverPlaySound : public Component, public PointerEnterHandler {
  ADV_COMPONENT(MouseOverPlaySound, "MouseOverPlaySound")
 public:
  void onStart() override;
  void onPointerEnter(PointerEventData& event) override;

  static void reflect(TypeBuilder<MouseOverPlaySound>& type);

 private:
  Ref<AudioSource> sourse_;
};

class ToggleIsOnScale : public Component {
  ADV_COMPONENT(ToggleIsOnScale, "ToggleisOnScale")
 public:
  float scale = 1.2f;

  void onCreate() override;
  void onStart() override;
  void click();

  static void reflect(TypeBuilder<ToggleIsOnScale>& type);

 private:
  Ref<Toggle> toggle_;
};

}  // namespace adv
