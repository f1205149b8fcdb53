#pragma once
// What interface rectangles and their placement are worked out from, as stamps: the objects
// and their parents, the components on them, which are enabled, the rectangles' fields and
// the screen's size; for a placement also the moves made to placed elements' transforms,
// and for one that places canvases too every transform's local values (a canvas undoes
// the placement of the objects above it). While the stamps a result read are unchanged
// since it was worked out, working it out again gives the same: the same rectangle, or a
// placement that leaves every element where it is and tells no listener of a new size.
#include <cstdint>

namespace adv {

class Scene;

class PlacementInputs {
 public:
  enum class Reads : uint8_t {
    Rects,             // rectangles alone
    ElementPlacement,  // and the moves made to placed elements
    Placement,         // and every transform's local values
  };
  explicit PlacementInputs(Reads reads) : reads_(reads) {}

  // Notes the inputs as they are now.
  void remember(const Scene& scene) { stamps_ = now(scene); }
  void forget() { stamps_ = {}; }
  bool unchanged(const Scene& scene) const { return stamps_ == now(scene); }

 private:
  struct Stamps {
    uint64_t hierarchy = 0, structure = 0, enabled = 0, fields = 0, moves = 0;
    int screenWidth = 0, screenHeight = 0;
    bool operator==(const Stamps&) const = default;
  };
  Stamps now(const Scene& scene) const;

  Stamps stamps_;  // the hierarchy stamp 0, which no state has: nothing remembered
  Reads reads_;
};

}  // namespace adv
