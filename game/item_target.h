#pragma once
// A scene object that inventory items can be used on (see InventoryItem). An item dropped
// on the object (or on a child of it) is offered to it: an item named in `accepts` is taken,
// and the item's name goes as an event to `fsm` (to every state machine on the object when
// `fsm` is not set); any other item is refused, and "item refused" goes there instead, so
// that content can say why. The item goes back into the list either way; content that uses
// an item up clears the global that shows it.
#include <string>
#include <string_view>
#include <vector>

#include "platform/fsm/fsm.h"
#include "platform/scene/component.h"

namespace adv {

template <class T>
class TypeBuilder;

class ItemTarget : public Component {
  ADV_COMPONENT(ItemTarget, "ItemTarget")
 public:
  static constexpr std::string_view kRefused = "item refused";

  std::vector<std::string> accepts;
  Ref<Fsm> fsm;

  // Offers `item`; true when it is taken.
  bool offer(const std::string& item);
  static void reflect(TypeBuilder<ItemTarget>& type);

 private:
  void send(std::string_view event);
};

}  // namespace adv
