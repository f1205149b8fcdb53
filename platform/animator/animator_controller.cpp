/*
 * Finds the states, parameters and clips of a graph by exact name, giving the index that the rest
 * of the graph stores.
 */
#include "platform/animator/animator_controller.h"

namespace adv {
namespace {
// Linear search; the first match wins, -1 means none.
template <class T>
int indexByName(const std::vector<T>& items, std::string_view name) {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].name == name) return static_cast<int>(i);
  return -1;
}
}  // namespace

int AnimatorController::findState(std::string_view name) const {
  return indexByName(states, name);
}
int AnimatorController::findParameter(std::string_view name) const {
  return indexByName(parameters, name);
}
int AnimatorController::findClip(std::string_view name) const {
  return indexByName(clips, name);
}

}  // namespace adv
