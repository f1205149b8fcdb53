#pragma once
// The mesh an interface element is drawn with: vertices in the element's local rectangle
// coordinates (the renderer maps them to the screen), each with a picture coordinate
// (fractions of the texture, origin bottom-left) and a colour, and triangles as index
// triples. An element builds it, the mesh modifiers on its object may edit it, then it is
// drawn.
#include <array>
#include <vector>

#include "platform/math/math.h"

namespace adv {

class SceneObject;

struct UiVertex {
  Vector2 position;
  Vector2 uv;
  Color color;
};

struct UiMesh {
  std::vector<UiVertex> vertices;
  std::vector<int> indices;

  void clear() {
    vertices.clear();
    indices.clear();
  }
  // Two triangles over `area`, showing the part `uv` of the picture.
  void addQuad(Rect area, Rect uv, Color color);
  // Whether it is still one quad as addQuad makes it (drawn as a plain rectangle).
  bool isSingleQuad() const;
};

// A component on a drawn element that edits the element's mesh before it is drawn.
class MeshModifier {
 public:
  virtual ~MeshModifier() = default;
  virtual void modifyMesh(UiMesh& mesh) = 0;
};

// Runs the enabled mesh modifiers of the object, in component order. Returns whether any
// ran.
bool applyMeshModifiers(const SceneObject& object, UiMesh& mesh);

}  // namespace adv
