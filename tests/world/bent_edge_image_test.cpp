// BentEdgeImage: the right-hand corners of an image's mesh go where MeshValues says.
#include <gtest/gtest.h>

#include "tests/platform/render/render_kit.h"
#include "world/mesh_values.h"
#include "world/bent_edge_image.h"

namespace adv {
namespace {

// A white 100 x 50 image with its lower-left corner at the screen's origin, on a canvas of
// the 200 x 100 screen; `values` are the MeshValues fields (none: no MeshValues).
class BentImage : public RenderScene {
 protected:
  void make(const char* values) {
    std::string mv = values ? std::string(R"(, {"type": "MeshValues", )") + values + "}" : "";
    load(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Bent", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                  "sizeDelta": [100, 50]},
         "components": [{"type": "testmesh"})" + mv + "]}]}");
    image = scene->findByPath("/Canvas/Bent")->getComponent<BentEdgeImage>();
  }
  UiMesh mesh() {
    UiMesh m;
    image->buildMesh({0, 0, 100, 50}, m);
    image->modifyMesh(m);
    return m;
  }
  BentEdgeImage* image = nullptr;
};

TEST_F(BentImage, MovesTheRightCornersAndKeepsColoursAndPictureCoordinates) {
  struct Case {
    const char* values;
    Vector2 v2, v3;
  };
  const Case cases[] = {
      {R"("p2x": 100, "p2y": 50, "p3x": 100, "p3y": 0)", {100, 50}, {100, 0}},  // its own corners
      {R"("p2x": 180, "p2y": 90, "p3x": 60, "p3y": 10)", {180, 90}, {60, 10}},
      {nullptr, {100, 50}, {100, 0}},  // no MeshValues: unbent
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.values ? c.values : "none");
    make(c.values);
    UiMesh m = mesh();
    ASSERT_EQ(m.vertices.size(), 4u);
    EXPECT_EQ(m.vertices[0].position, Vector2(0, 0));
    EXPECT_EQ(m.vertices[1].position, Vector2(0, 50));
    EXPECT_EQ(m.vertices[2].position, c.v2);
    EXPECT_EQ(m.vertices[3].position, c.v3);
    EXPECT_EQ(m.vertices[2].uv, Vector2(1, 1));
    EXPECT_EQ(m.vertices[3].uv, Vector2(1, 0));
    EXPECT_EQ(m.vertices[3].color, Color::white());
  }
}

TEST_F(BentImage, TheRendererDrawsTheBentQuadrilateral) {
  make(R"("p2x": 180, "p2y": 50, "p3x": 180, "p3y": 0)");
  runFrame();
  EXPECT_EQ(pixel(150, 25), (Color32{255, 255, 255, 255}));  // beyond the rectangle, inside the bend
  EXPECT_EQ(pixel(190, 25), (Color32{0, 0, 0, 255}));
}

}  // namespace
}  // namespace adv
