// Interface images beyond a stretched picture: the meshes of sliced and aspect-keeping
// images, the native size, hits only where the picture is opaque enough, and a mesh
// modifier whose edited mesh is what gets drawn.
#include <gtest/gtest.h>

#include "platform/events/event_system.h"
#include "platform/graphics/texture_store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "tests/platform/render/render_kit.h"

namespace adv {
namespace {

class ImageScene : public RenderScene {
 protected:
  void SetUp() override {
    load("");
    auto texture = scene->service<TextureStore>().load("mask.png");
    ASSERT_TRUE(texture) << texture.error();
    maskTexture = *texture;
    canvas = scene->createObject("Canvas");
    canvas->addComponent<Canvas>();
  }
  // An element placed by its lower-left corner and size, in screen pixels.
  SceneObject* element(Rect placed) {
    SceneObject* o = scene->createObject("Element", canvas);
    auto* rt = o->addComponent<RectTransform>();
    rt->setAnchorMin({0, 0});
    rt->setAnchorMax({0, 0});
    rt->setPivot({0, 0});
    rt->setSizeDelta({placed.width, placed.height});
    rt->setAnchoredPosition({placed.x, placed.y});
    return o;
  }
  SpritePtr maskSprite(Vector4 border = {}) {
    Sprite s{"mask", maskTexture, {0, 0, 10, 10}, {0.5f, 0.5f}, 100};
    s.border = border;
    return std::make_shared<const Sprite>(s);
  }
  Texture2D* maskTexture = nullptr;
  SceneObject* canvas = nullptr;
};

// The distinct x positions and picture x coordinates of a mesh's vertices.
std::vector<float> xs(const UiMesh& m, bool uv) {
  std::vector<float> out;
  for (auto& v : m.vertices) out.push_back(uv ? v.uv.x : v.position.x);
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

TEST_F(ImageScene, MeshesOfSimpleAspectKeepingAndSlicedImages) {
  struct Case {
    const char* name;
    ImageType type;
    bool preserveAspect;
    Vector4 border;
    Rect rect;
    size_t quads;
    std::vector<float> x, u;
  };
  const Case cases[] = {
      {"stretched", ImageType::Simple, false, {}, {0, 0, 40, 20}, 1, {0, 40}, {0, 1}},
      {"aspect kept, centred", ImageType::Simple, true, {}, {0, 0, 40, 20}, 1, {10, 30}, {0, 1}},
      {"sliced",
       ImageType::Sliced,
       false,
       {2, 3, 2, 3},
       {0, 0, 40, 20},
       9,
       {0, 2, 38, 40},
       {0, 0.2f, 0.8f, 1}},
      // Narrower than its borders: they shrink in proportion and the middle column goes.
      {"sliced, too narrow",
       ImageType::Sliced,
       false,
       {2, 3, 2, 3},
       {0, 0, 3, 20},
       6,
       {0, 1.5f, 3},
       {0, 0.2f, 0.8f, 1}},
      {"sliced without a border", ImageType::Sliced, true, {}, {0, 0, 40, 20}, 1, {0, 40}, {0, 1}},
  };
  for (const Case& c : cases) {
    auto* image = element({0, 0, 40, 20})->addComponent<Image>();
    image->setSprite(maskSprite(c.border));
    image->type = c.type;
    image->preserveAspect = c.preserveAspect;
    UiMesh mesh;
    image->buildMesh(c.rect, mesh);
    EXPECT_EQ(mesh.indices.size(), c.quads * 6) << c.name;
    EXPECT_EQ(xs(mesh, false), c.x) << c.name;
    if (c.quads > 1) EXPECT_EQ(xs(mesh, true), c.u) << c.name;
  }
}

TEST_F(ImageScene, NativeSizeIsTheSpritesPixels) {
  SceneObject* o = element({0, 0, 40, 20});
  auto* image = o->addComponent<Image>();
  image->setNativeSize();  // no sprite: nothing changes
  EXPECT_EQ(o->getComponent<RectTransform>()->sizeDelta(), (Vector2{40, 20}));
  image->setSprite(maskSprite());
  image->setNativeSize();
  EXPECT_EQ(o->getComponent<RectTransform>()->sizeDelta(), (Vector2{10, 10}));
}

TEST_F(ImageScene, AlphaThresholdLetsOnlyOpaqueEnoughPixelsCatchThePointer) {
  // The picture is opaque on its left half: on screen x 0..50 of the element's 0..100.
  auto* image = element({0, 0, 100, 50})->addComponent<Image>();
  image->setSprite(maskSprite());
  auto& events = EventSystem::of(*scene);
  struct Case {
    float threshold;
    bool preserveAspect;
    Vector2 at;
    bool hit;
  };
  const Case cases[] = {
      {0, false, {75, 25}, true},  // no threshold: the whole rectangle
      {0.5f, false, {25, 25}, true},
      {0.5f, false, {75, 25}, false},
      {1, false, {49, 25}, true},
      {1, false, {51, 25}, false},
      // Kept aspect: the picture covers x 25..75; its opaque half is 25..50.
      {0.5f, true, {30, 25}, true},
      {0.5f, true, {10, 25}, false},
      {0.5f, true, {60, 25}, false},
  };
  for (const Case& c : cases) {
    image->alphaHitTestMinimumThreshold = c.threshold;
    image->preserveAspect = c.preserveAspect;
    EXPECT_EQ(events.raycast(c.at).isValid(), c.hit) << c.threshold << " at " << c.at.x;
  }
}

// Moves every vertex right by `shift` pixels and paints the left ones red.
class ShiftMesh : public Component, public MeshModifier {
  ADV_COMPONENT(ShiftMesh, "ShiftMesh")
 public:
  float shift = 100;
  void modifyMesh(UiMesh& mesh) override {
    for (auto& v : mesh.vertices) {
      if (v.position.x == 0) v.color = {1, 0, 0, 1};
      v.position.x += shift;
    }
  }
};

TEST_F(ImageScene, TheRendererDrawsTheMeshAsItsModifiersLeaveIt) {
  SceneObject* o = element({0, 0, 40, 40});
  o->addComponent<RawImage>();  // a white rectangle
  runFrame();
  EXPECT_EQ(pixel(20, 20), (Color32{255, 255, 255, 255}));
  auto* shift = o->addComponent<ShiftMesh>();
  runFrame();
  EXPECT_EQ(pixel(20, 20), (Color32{0, 0, 0, 255}));  // moved away
  Color32 left = pixel(102, 20), right = pixel(138, 20);
  EXPECT_GT(left.r, 200);
  EXPECT_LT(left.g, 40);     // red at the left edge
  EXPECT_GT(right.g, 200);   // nearly white at the right
  shift->setEnabled(false);  // a disabled modifier edits nothing
  runFrame();
  EXPECT_EQ(pixel(20, 20), (Color32{255, 255, 255, 255}));
}

// A texture already drawn, then a partial upload of two of its rows: those rows change on
// screen, and only they (rows count from the bottom, as the texture's own do).
TEST_F(ImageScene, APartialUploadOfADrawnTextureLandsOnItsOwnRows) {
  auto made = scene->service<TextureStore>().create(10, 10);
  ASSERT_TRUE(made) << made.error();
  Texture2D& texture = **made;
  const Color32 red{255, 0, 0, 255}, blue{0, 0, 255, 255};
  for (int x = 0; x < 10; ++x)
    for (int y = 0; y < 10; ++y) texture.setPixel32(x, y, red);
  texture.upload();
  // Stretched over 100 x 50 pixels: texture row r covers screen rows 5r to 5r + 4.
  element({0, 0, 100, 50})->addComponent<RawImage>()->texture = &texture;
  runFrame();
  ASSERT_EQ(pixel(50, 37), red);
  for (int x = 0; x < 10; ++x) {
    texture.setPixel32(x, 7, blue);
    texture.setPixel32(x, 8, blue);
  }
  texture.upload({0, 7, 10, 2});
  runFrame();
  for (int row = 0; row < 10; ++row)
    EXPECT_EQ(pixel(50, row * 5 + 2), row == 7 || row == 8 ? blue : red) << "texture row " << row;
}

}  // namespace
}  // namespace adv
