/*
 * Walks an array one item per state entry, with nextItemIndex_ carrying the position from one
 * onEnter to the next and 0 standing for a fresh start.
 */
#include "bridge/actions/array_get_next_reset.h"
#include "platform/fsm/action_builder.h"

#include <fmt/format.h>

namespace adv {

void ArrayGetNextReset::reflect(TypeBuilder<ArrayGetNextReset>& type) {
  type.summary("Puts the next item into result and raises loopEvent; past the end, finishedEvent.")
      .param("array", &ArrayGetNextReset::array)
      .param("startIndex", &ArrayGetNextReset::startIndex)
      .param("endIndex", &ArrayGetNextReset::endIndex)
      .param("reset", &ArrayGetNextReset::restart)
      .param("loopEvent", &ArrayGetNextReset::loopEvent)
      .param("finishedEvent", &ArrayGetNextReset::finishedEvent)
      .output("result", &ArrayGetNextReset::result)
      .output("currentIndex", &ArrayGetNextReset::currentIndex);
}

void ArrayGetNextReset::onEnter() {
  finish();
  if (restart.value()) {
    nextItemIndex_ = 0;
    restart.set(false);
  }
  if (nextItemIndex_ == 0 && startIndex.value() >= 1) nextItemIndex_ = startIndex.value();
  const ValueArray* items = array.items();
  const int length = items ? static_cast<int>(items->items.size()) : 0;
  // With three items and no endIndex, the fourth entry arrives here with 3 >= 3, reports
  // currentIndex 2 and leaves result alone. An empty array reports currentIndex -1.
  if (nextItemIndex_ >= length) {
    nextItemIndex_ = 0;
    currentIndex.set(length - 1);
    return raiseEvent(finishedEvent);
  }
  if (auto stored = result.set(items->items[nextItemIndex_]); !stored)
    logWarning(fmt::format("item {} not stored: {}", nextItemIndex_, stored.error()));
  const int end = endIndex.value();
  // The item at endIndex is already in result here, so it comes with finishedEvent: with endIndex
  // 2 in a longer array walked from 0, items 0 and 1 raise loopEvent and item 2 finishedEvent.
  if (end >= 1 && nextItemIndex_ >= end) {
    nextItemIndex_ = 0;
    currentIndex.set(end);
    return raiseEvent(finishedEvent);
  }
  ++nextItemIndex_;
  currentIndex.set(nextItemIndex_ - 1);
  raiseEvent(loopEvent);
}

}  // namespace adv
