#pragma once
// A button: a selectable control whose onClick calls run when it is clicked with the
// pointer, or submitted ("return") while selected, as long as it is interactable.
#include "platform/controls/selectable.h"
#include "platform/scene_files/call_list.h"

namespace adv {

class Button : public Selectable, public PointerClickHandler, public SubmitHandler {
  ADV_COMPONENT(Button, "Button")
 public:
  CallList onClick;

  // What a click does: runs onClick if interactable.
  void press();

  void onPointerClick(PointerEventData& event) override;
  void onSubmitted(SelectionEventData& event) override;

  static void reflect(TypeBuilder<Button>& type);
};

}  // namespace adv
