#pragma once
// SaveSlotView: shows one slot of the saved games in a pause menu or a load screen: its
// picture in `picture` and a line in `label` made from `format`, where {scene} is the
// room's scene name, {room} the text of the term "Rooms/SCENE" in the current language
// (the scene name without one), {playTime} the play time (H:MM:SS) and {savedAt} when it
// was saved; an empty slot shows `emptyText` and no picture. It shows the slot when it
// starts, after every save and load, and when the language changes.
#include <string>

#include "platform/scene/component.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"

namespace adv {

template <class T>
class TypeBuilder;
class Texture2D;

class SaveSlotView : public Component {
  ADV_COMPONENT(SaveSlotView, "SaveSlotView")
 public:
  std::u16string slot = u"1";
  Ref<Text> label;
  Ref<RawImage> picture;
  std::u16string format = u"{scene} {playTime} {savedAt}";
  std::u16string emptyText = u"Empty";

  // Shows the slot as it is now.
  void refresh();

  void onStart() override;
  void onUpdate() override;
  void onDestroy() override;
  static void reflect(TypeBuilder<SaveSlotView>& type);

 private:
  uint64_t shownRevision_ = ~uint64_t{0};
  Ref<Texture2D> texture_;
  uint64_t languageSubscription_ = 0;
};

// "H:MM:SS" of a number of seconds (negative and NaN count as 0).
std::string playTimeText(double seconds);

}  // namespace adv
