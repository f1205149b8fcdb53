// The camera as content sees it: its registered fields, read-only properties, operations,
// and the display resolution.
#include <gtest/gtest.h>

#include "platform/camera/camera.h"
#include "platform/camera/screen_resolution.h"
#include "platform/reflect/type_registry.h"
#include "platform/register_types.h"
#include "platform/scene/scene.h"

namespace adv {
namespace {

// Sets fields by name and checks them on the camera itself, then reads the derived properties and
// calls operations the same way.
TEST(CameraContent, FieldsPropertiesAndOperationsByName) {
  TypeRegistry registry;
  registerPlatformTypes(registry);
  Scene scene;
  Camera* cam = scene.createObject("Camera")->addComponent<Camera>();

  ASSERT_TRUE(registry.setField(*cam, "orthographic", Value(true)));
  ASSERT_TRUE(registry.setField(*cam, "orthographicSize", Value(2)));  // an int widens
  ASSERT_TRUE(registry.setField(*cam, "rect", Value(Rect{0, 0, 0.5f, 1})));
  EXPECT_TRUE(cam->orthographic);
  EXPECT_EQ(cam->orthographicSize, 2.0f);

  // The rect covers half the width and the full height, so 800 by 900 comes from a display of 1600
  // by 900.
  EXPECT_EQ(*registry.getField(*cam, "pixelWidth")->get<int>(), 800);
  EXPECT_EQ(*registry.getField(*cam, "pixelHeight")->get<int>(), 900);
  EXPECT_EQ(*registry.getField(*cam, "aspect")->get<float>(), 800.0f / 900.0f);
  for (const char* readOnly : {"pixelWidth", "pixelHeight", "aspect", "pixelRect"}) {
    auto r = registry.setField(*cam, readOnly, Value(1));
    EXPECT_FALSE(r) << readOnly;
  }

  // The point is the middle of the top edge of the 800 by 900 view. An orthographic size of 2 is
  // half the view's height, so y becomes 2, and the depth of 5 carries over to z.
  Value at[] = {Value(Vector3{400, 900, 5})};
  auto world = registry.call(*cam, "screenToWorldPoint", at);
  ASSERT_TRUE(world) << world.error();
  Vector3 w = *world->get<Vector3>();
  EXPECT_NEAR(w.y, 2, 1e-5f);
  EXPECT_NEAR(w.z, 5, 1e-5f);
  // A bool does not convert to the point the operation needs.
  Value wrong[] = {Value(true)};
  EXPECT_FALSE(registry.call(*cam, "worldToScreenPoint", wrong));
}

TEST(CameraContent, SetResolutionRefusesNegativeSizes) {
  Screen screen;
  ASSERT_TRUE(setResolution(screen, 1280, 720, false));
  EXPECT_EQ(screen.width, 1280);
  EXPECT_EQ(screen.height, 720);
  EXPECT_FALSE(screen.fullScreen);

  // Only the width is bad; the other values differ from the current ones, so a partial change
  // would show.
  auto r = setResolution(screen, -1, 600, true);
  EXPECT_FALSE(r);
  EXPECT_NE(r.error().find("negative"), std::string::npos);
  EXPECT_EQ(screen.width, 1280);  // unchanged
  EXPECT_FALSE(screen.fullScreen);
}

}  // namespace
}  // namespace adv
