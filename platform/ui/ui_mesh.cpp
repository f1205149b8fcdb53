/*
 * Builds element meshes as quads, lets components edit them, and tells whether the result is still
 * a plain rectangle. isSingleQuad relies on the vertex and index order that addQuad writes, so the
 * two must change together.
 */
#include "platform/ui/ui_mesh.h"

#include "platform/scene/scene_object.h"

namespace adv {

void UiMesh::addQuad(Rect area, Rect uv, Color color) {
  int first = static_cast<int>(vertices.size());
  vertices.push_back({{area.xMin(), area.yMin()}, {uv.xMin(), uv.yMin()}, color});
  vertices.push_back({{area.xMin(), area.yMax()}, {uv.xMin(), uv.yMax()}, color});
  vertices.push_back({{area.xMax(), area.yMax()}, {uv.xMax(), uv.yMax()}, color});
  vertices.push_back({{area.xMax(), area.yMin()}, {uv.xMax(), uv.yMin()}, color});
  // Offset by the vertices already there: a second quad has first = 4 and adds 4, 5, 6, 4, 6, 7.
  for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(first + i);
}

bool UiMesh::isSingleQuad() const {
  if (vertices.size() != 4 || indices != std::vector<int>{0, 1, 2, 0, 2, 3}) return false;
  const auto& v = vertices;
  bool sameColor = v[0].color == v[1].color && v[0].color == v[2].color && v[0].color == v[3].color;
  // Corners 0 and 1 share one side, 2 and 3 the opposite one, so a moved quad passes and a skewed
  // one fails.
  bool upright = v[0].position.x == v[1].position.x && v[2].position.x == v[3].position.x &&
                 v[0].position.y == v[3].position.y && v[1].position.y == v[2].position.y;
  bool uprightUv = v[0].uv.x == v[1].uv.x && v[2].uv.x == v[3].uv.x && v[0].uv.y == v[3].uv.y &&
                   v[1].uv.y == v[2].uv.y;
  return sameColor && upright && uprightUv;
}

bool applyMeshModifiers(const SceneObject& object, UiMesh& mesh) {
  bool any = false;
  for (auto& c : object.components()) {
    auto* m = dynamic_cast<MeshModifier*>(c.get());
    if (!m || !c->isActiveAndEnabled()) continue;
    m->modifyMesh(mesh);
    any = true;
  }
  return any;
}

}  // namespace adv
