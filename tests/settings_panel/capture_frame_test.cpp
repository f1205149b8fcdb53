// Screen capture into an interface image, and the transparent stand-in picture.
#include <gtest/gtest.h>

#include "platform/camera/camera.h"
#include "platform/camera/screen_resolution.h"
#include "platform/scene/transform.h"
#include "platform/sprites/sprite_renderer.h"
#include "platform/graphics/texture_store.h"
#include "platform/ui/raw_image.h"
#include "settings_panel/capture_frame.h"
#include "settings_panel/kept_picture.h"
#include "settings_panel/transparent_texture.h"
#include "tests/platform/render/render_kit.h"

namespace adv {
namespace {

// A red sprite at world x 10..20, y 10..20, a frame, a target image, a window and the
// capture with its base point at (10, 10).
constexpr const char* kCaptureObjects = R"(
  {"name": "Red", "position": [15, 15, 0], "components": [{"type": "SpriteRenderer", "sprite": "red"}]},
  {"name": "Base", "position": [10, 10, 0]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Frame", "rect": {"sizeDelta": [416, 316]}},
    {"name": "Shown", "rect": {"sizeDelta": [50, 50]}, "components": [{"type": "Image"}]}]},
  {"name": "Window", "active": false},
  {"name": "Capture", "components": [
    {"type": "CaptureFrame", "frame": "/Canvas/Frame#RectTransform", "target": "/Canvas/Shown#Image",
     "basePoint": "/Base", "window": "/Window"}]})";

class Capture : public RenderScene {
 protected:
  CaptureFrame& capture() { return *scene->findByPath("/Capture")->getComponent<CaptureFrame>(); }
};

TEST_F(Capture, PictureSizeScalesTheFrameToTheScreen) {
  struct Case {
    int width, height, wantW, wantH;
  };
  const Case cases[] = {
      {1600, 900, 400, 300},  {1280, 720, 320, 240},
      {1920, 1080, 481, 360},  // r = 1920 / 1600 lands just above 1.2
      {2340, 1080, 481, 360},  // wider than 16:9: r = 1080 / 900, the same single 1.2
      {2048, 1536, 512, 384},
  };
  for (const Case& c : cases) {
    load(kCaptureObjects);
    ASSERT_TRUE(setResolution(scene->screen(), c.width, c.height, true));
    capture().captureAndStore();
    runFrame();
    ASSERT_TRUE(capture().texture) << c.width;
    EXPECT_EQ(capture().texture->width(), c.wantW) << c.width << "x" << c.height;
    EXPECT_EQ(capture().texture->height(), c.wantH) << c.width << "x" << c.height;
  }
}

TEST_F(Capture, TheFramedAreaShowsInTheTargetImageAndReplacesTheLastPicture) {
  load(kCaptureObjects);
  // A 1600 x 900 screen (r = 1) showing a world unit per pixel: a frame of 26 x 26 units
  // gives 10 x 10 pixels over the red sprite.
  ASSERT_TRUE(setResolution(scene->screen(), 1600, 900, true));
  SceneObject* camera = scene->findByPath("/Camera");
  camera->getComponent<Camera>()->orthographicSize = 450;
  camera->transform().setPosition({800, 450, -10});
  scene->findByPath("/Canvas/Frame")->getComponent<RectTransform>()->setSizeDelta({26, 26});
  capture().captureAndStore();
  runFrame();
  Texture2D* first = capture().texture.get();
  ASSERT_TRUE(first);
  ASSERT_EQ(first->width(), 10);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x)
      ASSERT_EQ(first->getPixel32(x, y), (Color32{255, 0, 0, 255})) << x << "," << y;
  auto* shown = scene->findByPath("/Canvas/Shown")->getComponent<Image>();
  EXPECT_EQ(shown->sprite(), capture().sprite);
  EXPECT_EQ(shown->sprite()->texture.get(), first);
  EXPECT_TRUE(scene->findByPath("/Window")->activeSelf());

  // The next capture destroys the first picture before it waits; the old sprite stays.
  SpritePtr firstSprite = capture().sprite;
  capture().captureAndStore();
  EXPECT_FALSE(firstSprite->texture);
  EXPECT_FALSE(capture().texture);
  runFrame();
  EXPECT_TRUE(capture().texture);
  EXPECT_NE(capture().sprite, firstSprite);

  capture().colseWindow();
  EXPECT_FALSE(capture().texture);
}

// Disabled, deactivated or destroyed (itself, its object or a parent) before the frame ends:
// the capture does not happen.
TEST_F(Capture, ACaptureWhoseComponentStopsDuringTheWaitDoesNotHappen) {
  const std::pair<const char*, void (*)(Scene&)> cases[] = {
      {"disabled", [](Scene& s) { s.findByPath("/Capture")->getComponent<CaptureFrame>()->setEnabled(false); }},
      {"deactivated", [](Scene& s) { s.findByPath("/Capture")->setActive(false); }},
      {"component destroyed", [](Scene& s) { s.findByPath("/Capture")->getComponent<CaptureFrame>()->destroy(); }},
      {"object destroyed", [](Scene& s) { s.findByPath("/Capture")->destroy(); }},
      {"parent destroyed", [](Scene& s) { s.findByPath("/Holder")->destroy(); }},
  };
  for (auto [name, stop] : cases) {
    SCOPED_TRACE(name);
    load(std::string(kCaptureObjects) + R"(, {"name": "Holder", "children": [{"name": "Inner", "components": [
      {"type": "CaptureFrame", "frame": "/Canvas/Frame#RectTransform", "target": "/Canvas/Shown#Image",
       "basePoint": "/Base", "window": "/Window"}]}]})");
    // The one under /Holder stands in for /Capture when its parent goes.
    bool inner = std::string_view(name) == "parent destroyed";
    auto* c = scene->findByPath(inner ? "/Holder/Inner" : "/Capture")->getComponent<CaptureFrame>();
    c->captureAndStore();
    stop(*scene);
    runFrame();
    EXPECT_FALSE(scene->findByPath("/Canvas/Shown")->getComponent<Image>()->sprite());
    EXPECT_FALSE(scene->findByPath("/Window")->activeSelf());
  }
}

// A picture kept by name outlives the capture's own handling: the next capture and
// colseWindow leave it, the next picture kept under the name frees it, and a KeptPicture
// shows what is kept.
TEST_F(Capture, APictureKeptByNameStaysUntilTheNextOneOfThatName) {
  load(kCaptureObjects);
  capture().keepAs = "painting";
  capture().captureAndStore();
  runFrame();
  TextureStore& store = scene->service<TextureStore>();
  Ref<Texture2D> first = store.kept("painting");
  ASSERT_TRUE(first);
  EXPECT_FALSE(capture().texture) << "the store holds it now";
  capture().colseWindow();
  EXPECT_TRUE(first);
  SceneObject* wall = scene->createObject("Wall");
  wall->addComponent<RawImage>();
  wall->addComponent<KeptPicture>()->pictureName = "painting";
  runFrame();
  EXPECT_EQ(wall->getComponent<RawImage>()->texture.get(), first.get());
  capture().captureAndStore();
  runFrame();
  EXPECT_FALSE(first) << "freed by the next picture kept under its name";
  ASSERT_TRUE(store.kept("painting"));
  runFrame();
  EXPECT_EQ(wall->getComponent<RawImage>()->texture.get(), store.kept("painting"));
}

TEST_F(RenderScene, TestTextureRenderSwapsInATransparentPictureOfTheSameSize) {
  load(R"({"name": "Red", "position": [15, 15, 0], "components": [
      {"type": "SpriteRenderer", "sprite": "red"}, {"type": "TestTextureRender"}]})");
  runFrame();
  auto* stand = scene->findByPath("/Red")->getComponent<TransparentTexture>();
  Texture2D* t = stand->texRender();
  ASSERT_TRUE(t);
  EXPECT_EQ(t->width(), 10);
  EXPECT_EQ(t->format(), TextureFormat::ARGB32);
  EXPECT_GT(t->mipCount(), 1);
  EXPECT_EQ(stand->renderer()->sprite()->texture.get(), t);
  EXPECT_EQ(pixel(15, 15), (Color32{0, 0, 0, 255}));  // nothing shows over the background
}

}  // namespace
}  // namespace adv
