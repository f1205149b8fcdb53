#pragma once
// The places a pointer can act on in the frame as it is: points on the interface elements
// and on the scene's colliders, each checked with the engine's own pointer ray casts (the
// ones its event system sends pointer events by), so that an element hidden behind another
// or a collider off screen is not offered.
#include <string>
#include <vector>

#include "platform/math/vector.h"

namespace adv {

class Random;
class Scene;

struct PointerOffer {
  Vector2 point;        // screen pixels from the bottom-left corner
  std::string target;   // what the pointer hits there: "/Path", or "/Element > /Collider"
                        // when a scene collider lies behind the element hit
  bool inList = false;      // the element hit is inside a scroll view
  bool overObject = false;  // a scene collider is hit there (behind any element)
};

// Samples the screen (a jittered grid, the centres of the elements that catch ray casts,
// the screen points of the colliders) and keeps up to two points for each thing hit, in
// the order found. The jitter comes from `random`, so the same frame and generator give
// the same offers.
std::vector<PointerOffer> pointerOffers(Scene& scene, Random& random);

// Whether the object the event system has selected is a text field being typed in.
bool textFieldSelected(Scene& scene);

}  // namespace adv
