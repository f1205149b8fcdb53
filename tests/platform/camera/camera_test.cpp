/*
 * Checks how a camera converts between world, viewport and screen points, and how it builds rays,
 * matrices and its pixel rectangle. Expected values are worked out by hand for simple poses, while
 * arbitrary poses are checked by going to the screen and back. Screen points carry the distance
 * along the camera's forward axis in z, and y grows upwards from the bottom left. Most tests use
 * the fixture's scene, and those that go through tables of screen sizes or poses build a new scene
 * for each case. The last tests require finite results from settings and points where a plain
 * division would fail.
 */
#include "platform/camera/camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/scene/scene.h"

namespace adv {
namespace {

std::string str(Vector3 v) {
  return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

// Compares by distance, so the tolerance bounds the error of the whole vector and not of each
// component.
void expectNear(Vector3 actual, Vector3 expected, float tolerance, const std::string& what = "") {
  EXPECT_LE(Vector3::distance(actual, expected), tolerance)
      << what << ": got " << str(actual) << ", expected " << str(expected);
}

// Distance from a point to the infinite line of a ray.
float distanceToRay(const Ray& r, Vector3 p) {
  // Takes away the part of d that runs along the ray; the length of the rest is the distance. This
  // needs a direction of unit length. With the origin at zero, direction (0, 0, 1) and p = (3, 4,
  // 7), the rest is (3, 4, 0) and the distance 5.
  Vector3 d = p - r.origin;
  return (d - r.direction * Vector3::dot(d, r.direction)).magnitude();
}

// googletest builds a new fixture for every test, so a test may change the screen size without
// affecting the others.
class CameraTest : public ::testing::Test {
 protected:
  Camera* addCamera(Vector3 position = {}, Vector3 euler = {}) {
    SceneObject* o = scene.createObject("Camera");
    o->transform().setPosition(position);
    o->transform().setEulerAngles(euler);
    return o->addComponent<Camera>();
  }
  Scene scene;  // 1600 x 900 screen
};

TEST_F(CameraTest, OrthographicMapsTheViewVolumeOntoTheScreen) {
  Camera* cam = addCamera({2, 3, -10});
  cam->orthographic = true;
  cam->orthographicSize = 5;
  // orthographicSize is half the height of the view, so the half width is that size times the
  // aspect: 5 * 16 / 9, about 8.89 units.
  float halfWidth = 5 * 16.0f / 9.0f;
  // +x goes right, +y up, the view is centred on the camera and depth is along +z.
  expectNear(cam->worldToScreenPoint({2, 3, 0}), {800, 450, 10}, 1e-3f, "centre");
  // The top edge is at y = 3 + 5 = 8, and the depth is 5 - (-10) = 15, counted from the camera and
  // not from the near plane.
  expectNear(cam->worldToScreenPoint({2 + halfWidth, 8, 5}), {1600, 900, 15}, 1e-3f, "top right");
  expectNear(cam->worldToScreenPoint({2 - halfWidth, -2, 1}), {0, 0, 11}, 1e-3f, "bottom left");
  // The inverse direction: z = 4 asks for the point 4 units ahead of the camera, at world z = -10
  // + 4 = -6.
  expectNear(cam->screenToWorldPoint({0, 900, 4}), {2 - halfWidth, 8, -6}, 1e-3f, "top left");

  // Every ray of an orthographic camera runs along its forward axis from the near plane.
  Ray r = cam->screenPointToRay({1600, 0, 0});
  expectNear(r.direction, {0, 0, 1}, 1e-6f, "direction");
  // A pixel at the bottom right gives an origin shifted to that corner of the view, whereas the
  // direction stays the same for every pixel.
  expectNear(r.origin, {2 + halfWidth, -2, -10 + cam->nearClipPlane}, 1e-3f, "origin");
}

TEST_F(CameraTest, PerspectiveMapsTheFrustumOntoTheScreen) {
  Camera* cam = addCamera();
  cam->fieldOfView = 90;
  scene.screen().width = 900;  // square screen: the horizontal field is 90 degrees too
  expectNear(cam->worldToScreenPoint({0, 0, 7}), {450, 450, 7}, 1e-3f, "centre");
  // With a 90 degree field the half width at any depth equals the depth, so x = y = 2 at depth 2
  // is exactly the corner.
  expectNear(cam->worldToScreenPoint({2, 2, 2}), {900, 900, 2}, 1e-2f, "top right corner");
  // At depth 6 the half width is 6, so x = -3 is halfway to the left edge: 450 - 0.5 * 450 = 225.
  expectNear(cam->worldToScreenPoint({-3, 0, 6}), {225, 450, 6}, 1e-2f, "halfway to the left");
  expectNear(cam->screenToWorldPoint({0, 0, 4}), {-4, -4, 4}, 1e-3f, "bottom left at depth 4");

  Ray centre = cam->screenPointToRay({450, 450, 0});
  expectNear(centre.origin, {0, 0, cam->nearClipPlane}, 1e-5f, "ray origin on the near plane");
  expectNear(centre.direction, {0, 0, 1}, 1e-6f, "ray direction");
  Ray corner = cam->screenPointToRay({900, 900, 0});
  // The corner lies 45 degrees off the axis both across and up, hence equal parts of x, y and z.
  expectNear(corner.direction, Vector3{1, 1, 1}.normalized(), 1e-4f, "corner ray");
}

TEST_F(CameraTest, FollowsTheRotationOfItsObject) {
  // Turned 90 degrees about y, the camera looks along +x and its right is -z.
  Camera* cam = addCamera({0, 1, 0}, {0, 90, 0});
  Vector3 centre = cam->worldToScreenPoint({10, 1, 0});
  expectNear(centre, {800, 450, 10}, 1e-3f, "straight ahead");
  // One unit towards -z must land right of the centre; a mirrored view matrix would put it on the
  // left.
  Vector3 right = cam->worldToScreenPoint({10, 1, -1});
  EXPECT_GT(right.x, 800);
  EXPECT_NEAR(right.y, 450, 1e-3f);
  expectNear(cam->screenPointToRay({800, 450, 0}).direction, {1, 0, 0}, 1e-5f, "ray");
  // A point behind the camera has a negative depth.
  EXPECT_NEAR(cam->worldToScreenPoint({-5, 1, 0}).z, -5, 1e-4f);
}

TEST_F(CameraTest, WorldScreenWorldRoundTrips) {
  struct Case {
    bool orthographic;
    Vector3 position, euler;
    bool parented;  // placed under a moved and turned parent
  };
  const Case cases[] = {
      {true, {0, 0, -10}, {0, 0, 0}, false},   {true, {3, 12, -4}, {90, 0, 0}, false},
      {true, {-5, 2, 7}, {30, 200, 15}, true}, {false, {0, 0, -10}, {0, 0, 0}, false},
      {false, {1, 8, -3}, {40, 10, 0}, false}, {false, {-2, 5, 9}, {-20, 135, 60}, true},
  };
  // Offsets are in camera axes with z well in front of the camera, so z is also the depth the
  // screen point must report.
  const Vector3 offsets[] = {{0, 0, 12}, {3, -2, 20}, {-6, 4, 8}, {1.5f, 2.5f, 40}};
  for (const Case& c : cases) {
    Scene s;
    s.screen().width = 1280;
    s.screen().height = 960;
    SceneObject* o = s.createObject("Camera");
    if (c.parented) {
      SceneObject* parent = s.createObject("Rig");
      parent->transform().setPosition({4, -1, 2});
      parent->transform().setEulerAngles({0, 45, 10});
      // The parent is attached before the pose is set. The test points below are worked out from
      // the position and rotation the transform then reports, so they hold for parented cameras
      // too.
      o->setParent(parent, false);
    }
    o->transform().setPosition(c.position);
    o->transform().setEulerAngles(c.euler);
    Camera* cam = o->addComponent<Camera>();
    cam->orthographic = c.orthographic;
    cam->orthographicSize = 8;
    cam->fieldOfView = 50;
    const std::string label =
        std::string(c.orthographic ? "ortho " : "persp ") + str(c.position) + " " + str(c.euler);
    for (Vector3 offset : offsets) {
      // A point in front of the camera, given in the camera's own axes.
      Vector3 world = o->transform().position() + o->transform().rotation() * offset;
      Vector3 screen = cam->worldToScreenPoint(world);
      EXPECT_NEAR(screen.z, offset.z, 1e-3f) << label;
      expectNear(cam->screenToWorldPoint(screen), world, 2e-3f, label);
      expectNear(cam->viewportToWorldPoint(cam->worldToViewportPoint(world)), world, 2e-3f, label);
      Ray ray = cam->screenPointToRay(screen);
      // distanceToRay measures to the infinite line, so a ray pointing backwards would pass here;
      // the dot product with forward below rules that out.
      EXPECT_LE(distanceToRay(ray, world), 2e-3f) << label << " " << str(offset);
      EXPECT_GT(Vector3::dot(ray.direction, o->transform().forward()), 0) << label;
    }
  }
}

TEST_F(CameraTest, MatricesAgreeWithTheConversions) {
  Camera* cam = addCamera({1, 2, 3}, {10, 20, 30});
  Vector3 world{4, 0, 20};
  // Repeats the conversion by hand: world to view, view to normalized coordinates from -1 to 1,
  // then to pixels. An x of -1 becomes 0, 0 becomes 800 and 1 becomes 1600.
  Vector3 view = cam->worldToCameraMatrix().multiplyPoint3x4(world);
  Vector3 ndc = cam->projectionMatrix().multiplyPoint(view);
  Vector3 screen = cam->worldToScreenPoint(world);
  EXPECT_NEAR(-view.z, screen.z, 1e-4f);  // view space looks down -z
  EXPECT_NEAR((ndc.x + 1) * 0.5f * 1600, screen.x, 1e-2f);
  EXPECT_NEAR((ndc.y + 1) * 0.5f * 900, screen.y, 1e-2f);
  EXPECT_GT(ndc.z, -1);
  EXPECT_LT(ndc.z, 1);
}

TEST_F(CameraTest, PixelRectFollowsTheViewportRect) {
  struct Case {
    Rect rect;
    Rect pixels;
  };
  // Fractions of the 1600 x 900 screen become pixels. In the third row x runs from 1200 to 2000
  // and is cut at 1600, leaving 400, and y runs from -450 to 450 and is cut at 0, leaving 450. An
  // empty result keeps a position on the screen edge or at its start and has width 0, never a
  // negative one.
  const Case cases[] = {
      {{0, 0, 1, 1}, {0, 0, 1600, 900}},
      {{0.5f, 0.25f, 0.5f, 0.5f}, {800, 225, 800, 450}},
      {{0.75f, -0.5f, 0.5f, 1}, {1200, 0, 400, 450}},    // clipped to the screen
      {{1.2f, 0, 0.5f, 1}, {1600, 0, 0, 900}},           // wholly off screen: empty
      {{0.5f, 0.5f, -0.25f, 0.5f}, {800, 450, 0, 450}},  // negative size: empty
  };
  Camera* cam = addCamera();
  for (const Case& c : cases) {
    cam->rect = c.rect;
    EXPECT_EQ(cam->pixelRect(), c.pixels) << c.rect.x << " " << c.rect.y;
    EXPECT_EQ(cam->pixelWidth(), static_cast<int>(c.pixels.width));
    EXPECT_EQ(cam->pixelHeight(), static_cast<int>(c.pixels.height));
  }
  // Conversions work inside the camera's own rectangle.
  cam->rect = {0.5f, 0.25f, 0.5f, 0.5f};
  // The camera was added long before this move; the conversions use the transform and rect as they
  // are at the time of the call.
  cam->transform().setPosition({0, 0, -10});
  expectNear(cam->worldToScreenPoint({0, 0, 0}), {1200, 450, 10}, 1e-3f, "viewport centre");
  expectNear(cam->worldToViewportPoint({0, 0, 0}), {0.5f, 0.5f, 10}, 1e-5f, "viewport point");
}

TEST_F(CameraTest, AspectIsPixelWidthOverHeight) {
  Camera* cam = addCamera();
  scene.screen().width = 1920;
  scene.screen().height = 1080;
  // Compared with ==, so the aspect has to come out as the correctly rounded quotient; extra
  // rounding steps on the way could change the last bit.
  EXPECT_EQ(cam->aspect(), 16.0f / 9.0f);  // exactly the single-precision 16:9
  scene.screen().width = 1024;
  scene.screen().height = 768;
  EXPECT_EQ(cam->aspect(), 4.0f / 3.0f);
  cam->rect = {0, 0, 0.5f, 1};
  // Half of 1024 is 512, and 512 / 768 is 2/3: the aspect follows the camera's rectangle, not the
  // screen.
  EXPECT_EQ(cam->aspect(), 2.0f / 3.0f);
}

TEST_F(CameraTest, DegenerateSettingsGiveFiniteResults) {
  struct Case {
    const char* what;
    int width, height;
    bool orthographic;
    float size, fov, zNear, zFar;
    Rect rect;
  };
  const float inf = INFINITY, nan = NAN;
  // Rows start from ordinary settings (1600 x 900, size 5, field of view 60, planes 0.3 and 1000,
  // full rectangle) and spoil what their label names, since each of these values feeds a division,
  // a tangent or a difference of planes.
  const Case cases[] = {
      {"zero-height screen", 1600, 0, false, 5, 60, 0.3f, 1000, {0, 0, 1, 1}},
      {"zero-width screen", 0, 900, true, 5, 60, 0.3f, 1000, {0, 0, 1, 1}},
      {"negative screen", -5, -5, false, 5, 60, 0.3f, 1000, {0, 0, 1, 1}},
      {"empty viewport", 1600, 900, false, 5, 60, 0.3f, 1000, {0.5f, 0.5f, 0, 0}},
      {"zero field of view", 1600, 900, false, 5, 0, 0.3f, 1000, {0, 0, 1, 1}},
      {"negative field of view", 1600, 900, false, 5, -30, 0.3f, 1000, {0, 0, 1, 1}},
      {"180 degree field of view", 1600, 900, false, 5, 180, 0.3f, 1000, {0, 0, 1, 1}},
      {"nan field of view", 1600, 900, false, 5, nan, 0.3f, 1000, {0, 0, 1, 1}},
      {"zero orthographic size", 1600, 900, true, 0, 60, 0.3f, 1000, {0, 0, 1, 1}},
      {"near equals far", 1600, 900, false, 5, 60, 5, 5, {0, 0, 1, 1}},
      {"far before near", 1600, 900, true, 5, 60, 5, 1, {0, 0, 1, 1}},
      {"zero perspective near", 1600, 900, false, 5, 60, 0, 1000, {0, 0, 1, 1}},
      {"infinite planes", 1600, 900, false, 5, 60, inf, inf, {0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    Scene s;
    s.screen().width = c.width;
    s.screen().height = c.height;
    Camera* cam = s.createObject("Camera")->addComponent<Camera>();
    cam->orthographic = c.orthographic;
    cam->orthographicSize = c.size;
    cam->fieldOfView = c.fov;
    cam->nearClipPlane = c.zNear;
    cam->farClipPlane = c.zFar;
    cam->rect = c.rect;

    EXPECT_TRUE(std::isfinite(cam->aspect()) && cam->aspect() > 0) << c.what;
    Matrix4x4 m = cam->projectionMatrix() * cam->worldToCameraMatrix();
    // Visits all sixteen elements: i / 4 is the row index and i % 4 the column index. One NaN in
    // either factor would show up in the product.
    for (int i = 0; i < 16; ++i) EXPECT_TRUE(std::isfinite(m.m[i / 4][i % 4])) << c.what;
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{100, 50, 10}, Vector3{-3, 2, 1}}) {
      Ray r = cam->screenPointToRay(p);
      EXPECT_TRUE(isFinite(r.origin) && isFinite(r.direction)) << c.what;
      // Being finite is not enough for a direction: a zero vector would pass the check above but
      // not this one.
      EXPECT_NEAR(r.direction.magnitude(), 1, 1e-5f) << c.what;
      EXPECT_TRUE(isFinite(cam->screenToWorldPoint(p))) << c.what;
      EXPECT_TRUE(isFinite(cam->worldToScreenPoint(p))) << c.what;
      EXPECT_TRUE(isFinite(cam->worldToViewportPoint(p))) << c.what;
    }
  }
}

TEST_F(CameraTest, PointInTheCameraPlaneStaysFinite) {
  Camera* cam = addCamera();
  // All three points have depth 0, where a perspective divide has nothing to divide by; the first
  // is the camera's own position.
  for (Vector3 p : {Vector3{0, 0, 0}, Vector3{1, 0, 0}, Vector3{-2, 3, 0}}) {
    Vector3 s = cam->worldToScreenPoint(p);
    EXPECT_TRUE(isFinite(s)) << str(p);
    // The depth must be reported as exactly 0, however x and y are kept finite.
    EXPECT_EQ(s.z, 0) << str(p);
  }
  // A point off to the right in the camera plane lands far to the right of the screen.
  EXPECT_GT(cam->worldToScreenPoint({1, 0, 0}).x, 1600);
}

}  // namespace
}  // namespace adv
