#pragma once
// The player's live state overlay: what lies under the pointer (the object's path, then each of its
// components with the fields as the state dump writes them) and every state machine's
// current state and variables, as lines of text to draw over the game. The object under the
// pointer is what the pointer events would go to (interface elements, then scene objects
// with colliders); finding it places the canvases' elements, as a pointer event would.
#include <string>
#include <vector>

#include "platform/math/vector.h"

namespace adv {

class Scene;
class TypeRegistry;

// The lines for the pointer at `pointer` (screen pixels from the bottom-left corner).
// Values longer than a line's share are cut short with "...".
std::vector<std::string> liveStateLines(Scene& scene, Vector2 pointer, const TypeRegistry& types);

}  // namespace adv
