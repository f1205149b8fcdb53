#include "platform/explore/bot_action.h"

#include <algorithm>
#include <array>

#include "platform/core/random.h"
#include "platform/explore/pointer_offers.h"

namespace adv {
namespace {

enum class Move { Click, Tap, DoubleClick, Hover, MouseDrag, TouchDrag, Wheel, Key, Text, Wait };

struct Weighted {
  Move move;
  int weight;
};

// Text needs a field being typed in.
constexpr std::array<Weighted, 10> kMoves = {{
    {Move::Click, 30},
    {Move::Tap, 15},
    {Move::DoubleClick, 5},
    {Move::Hover, 5},
    {Move::MouseDrag, 7},
    {Move::TouchDrag, 5},
    {Move::Wheel, 3},
    {Move::Key, 6},
    {Move::Text, 20},
    {Move::Wait, 12},
}};

constexpr int kSettle = 6;  // frames after a move before the next
// After a click, a tap or a drag the bot often waits for what it started (a walk, a line of
// dialogue) as a player would: the frames it then leaves before its next move.
constexpr std::array<int, 5> kAfterPointer = {kSettle, kSettle, 30, 90, 180};
constexpr int kDragFrames = 8;  // frames a drag moves over
constexpr std::array<int, 5> kWaits = {15, 30, 60, 120, 240};

const std::vector<std::u16string>& botTexts() {
  static const std::vector<std::u16string> texts = {u"Ada", u"小明", u"hello world",
                                                    u"abcdefghijklmnopqrstuvwxyz", u"7"};
  return texts;
}

template <class T>
const T& pick(const std::vector<T>& list, Random& random) {
  return list[static_cast<size_t>(random.range(0, static_cast<int>(list.size())))];
}

BotInput mouseAt(int64_t offset, Vector2 p) {
  BotInput in;
  in.offset = offset;
  in.kind = BotInputKind::MouseMove;
  in.position = p;
  return in;
}

BotInput button(int64_t offset, bool down) {
  BotInput in;
  in.offset = offset;
  in.kind = down ? BotInputKind::MouseDown : BotInputKind::MouseUp;
  return in;
}

BotInput finger(int64_t offset, Vector2 p, TouchPhase phase) {
  BotInput in;
  in.offset = offset;
  in.kind = BotInputKind::Touch;
  in.touch.position = p;
  in.touch.phase = phase;
  return in;
}

void addClick(BotAction& a, int64_t at, Vector2 p) {
  a.inputs.push_back(mouseAt(at, p));
  a.inputs.push_back(button(at, true));
  a.inputs.push_back(button(at + 1, false));
}

// The point a drag from `from` ends on: another offer, out of the list when it starts in
// one, and then more often than not on a scene object (an item used on something).
PointerOffer dragEnd(const std::vector<PointerOffer>& offers, const PointerOffer& from,
                     Random& random) {
  std::vector<PointerOffer> ends, objects;
  for (const PointerOffer& o : offers) {
    if (o.target == from.target || (from.inList && o.inList)) continue;
    ends.push_back(o);
    if (o.overObject) objects.push_back(o);
  }
  if (ends.empty()) return from;
  if (from.inList && !objects.empty() && random.value() < 0.7f) return pick(objects, random);
  return pick(ends, random);
}

// A drag through `via` (the pointer's first frames go there, then on to `to`).
void addDrag(BotAction& a, Vector2 from, Vector2 via, Vector2 to, bool touch) {
  constexpr int kFirstLeg = 3;
  for (int i = 0; i <= kDragFrames; ++i) {
    Vector2 p;
    if (i <= kFirstLeg) {
      float t = static_cast<float>(i) / kFirstLeg;
      p = {from.x + (via.x - from.x) * t, from.y + (via.y - from.y) * t};
    } else {
      float t = static_cast<float>(i - kFirstLeg) / (kDragFrames - kFirstLeg);
      p = {via.x + (to.x - via.x) * t, via.y + (to.y - via.y) * t};
    }
    if (touch) {
      TouchPhase phase = i == 0 ? TouchPhase::Began : TouchPhase::Moved;
      a.inputs.push_back(finger(i, p, phase));
    } else {
      a.inputs.push_back(mouseAt(i, p));
      if (i == 0) a.inputs.push_back(button(0, true));
    }
  }
  if (touch)
    a.inputs.push_back(finger(kDragFrames + 1, to, TouchPhase::Ended));
  else
    a.inputs.push_back(button(kDragFrames + 1, false));
  a.frames = kDragFrames + 2;
}

Vector2 between(Vector2 a, Vector2 b) {
  return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

std::string where(const PointerOffer& o) {
  return o.target;
}

}  // namespace

const std::vector<std::string>& botKeys() {
  static const std::vector<std::string> keys = {"tab",  "return", "escape", "up",       "down",
                                                "left", "right",  "space",  "backspace"};
  return keys;
}

BotAction drawAction(const std::function<std::vector<PointerOffer>()>& offering, bool typing,
                     Random& random) {
  auto allowed = [&](Move m) { return m != Move::Text || typing; };
  int total = 0;
  for (auto& w : kMoves)
    if (allowed(w.move)) total += w.weight;
  int roll = random.range(0, total);
  Move move = Move::Wait;
  for (auto& w : kMoves) {
    if (!allowed(w.move)) continue;
    if (roll < w.weight) {
      move = w.move;
      break;
    }
    roll -= w.weight;
  }
  // The frame's offers are looked for only by a move that needs them; with none there, or
  // no list for the wheel, the bot waits.
  std::vector<PointerOffer> offers, inList;
  if (move != Move::Key && move != Move::Text && move != Move::Wait) {
    offers = offering();
    for (const PointerOffer& o : offers)
      if (o.inList) inList.push_back(o);
    if (offers.empty() || (move == Move::Wheel && inList.empty())) move = Move::Wait;
  }

  BotAction a;
  switch (move) {
    case Move::Click: {
      const PointerOffer& o = pick(offers, random);
      addClick(a, 0, o.point);
      a.label = "click " + where(o);
      a.frames = 2;
      break;
    }
    case Move::Tap: {
      const PointerOffer& o = pick(offers, random);
      a.inputs.push_back(finger(0, o.point, TouchPhase::Began));
      a.inputs.push_back(finger(1, o.point, TouchPhase::Ended));
      a.label = "tap " + where(o);
      a.frames = 2;
      break;
    }
    case Move::DoubleClick: {
      const PointerOffer& o = pick(offers, random);
      addClick(a, 0, o.point);
      addClick(a, 4, o.point);
      a.label = "double click " + where(o);
      a.frames = 6;
      break;
    }
    case Move::Hover: {
      const PointerOffer& o = pick(offers, random);
      a.inputs.push_back(mouseAt(0, o.point));
      a.label = "hover " + where(o);
      a.frames = 10;
      break;
    }
    case Move::MouseDrag:
    case Move::TouchDrag: {
      // A drag more often than not starts in a list when there is one.
      const PointerOffer& from =
          !inList.empty() && random.value() < 0.5f ? pick(inList, random) : pick(offers, random);
      const std::string kind = move == Move::TouchDrag ? "touch drag " : "drag ";
      // In a list, half the drags scroll it: up or down along it.
      if (from.inList && random.value() < 0.5f) {
        float by = random.range(60.0f, 240.0f) * (random.value() < 0.5f ? -1.0f : 1.0f);
        Vector2 to{from.point.x, from.point.y + by};
        addDrag(a, from.point, between(from.point, to), to, move == Move::TouchDrag);
        a.label = kind + where(from) + (by < 0 ? " down" : " up");
        break;
      }
      const PointerOffer to = dragEnd(offers, from, random);
      // Out of a list, the pointer first goes sideways, as a list tells picking an item up
      // from scrolling.
      Vector2 via =
          from.inList
              ? Vector2{from.point.x + (to.point.x < from.point.x ? -60.0f : 60.0f), from.point.y}
              : between(from.point, to.point);
      addDrag(a, from.point, via, to.point, move == Move::TouchDrag);
      a.label = kind + where(from) + " to " + where(to);
      break;
    }
    case Move::Wheel: {
      const PointerOffer& o = pick(inList, random);
      a.inputs.push_back(mouseAt(0, o.point));
      BotInput turn;
      turn.kind = BotInputKind::Wheel;
      turn.amount = random.value() < 0.5f ? -1.0f : 1.0f;
      a.inputs.push_back(turn);
      a.label = "wheel " + where(o);
      a.frames = 2 + kSettle;
      break;
    }
    case Move::Key: {
      const std::string& key = pick(botKeys(), random);
      BotInput in;
      in.kind = BotInputKind::Key;
      in.key = key;
      a.inputs.push_back(in);
      a.label = "key " + key;
      a.frames = 4;
      break;
    }
    case Move::Text: {
      BotInput in;
      in.kind = BotInputKind::Text;
      in.text = pick(botTexts(), random);
      a.inputs.push_back(in);
      a.label = "type text";
      a.frames = 4;
      break;
    }
    case Move::Wait: {
      int frames = kWaits[static_cast<size_t>(random.range(0, static_cast<int>(kWaits.size())))];
      a.label = "wait " + std::to_string(frames);
      a.frames = frames;
      break;
    }
  }
  if (move == Move::Click || move == Move::Tap || move == Move::DoubleClick ||
      move == Move::MouseDrag || move == Move::TouchDrag)
    a.frames +=
        kAfterPointer[static_cast<size_t>(random.range(0, static_cast<int>(kAfterPointer.size())))];
  return a;
}

}  // namespace adv
