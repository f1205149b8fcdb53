#include "platform/math/quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/matrix4x4.h"

namespace adv {
namespace {

void expectNear(Vector3 got, Vector3 want, float tolerance = 1e-5f) {
  EXPECT_NEAR(got.x, want.x, tolerance) << "x";
  EXPECT_NEAR(got.y, want.y, tolerance) << "y";
  EXPECT_NEAR(got.z, want.z, tolerance) << "z";
}

// Euler angles turn about z first, then x, then y (q = qy * qx * qz).
TEST(Quaternion, EulerAnglesApplyZThenXThenY) {
  struct Case {
    Vector3 euler, in, out;
  };
  const Case cases[] = {
      {{90, 90, 0}, {0, 1, 0}, {1, 0, 0}},  // x turns up to forward, y then to right
      {{0, 90, 90}, {1, 0, 0}, {0, 1, 0}},  // z turns right to up, y leaves it
      {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}},  // z: right to up; x: up to forward
      {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},  {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},
      {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},  {{0, -90, 0}, {1, 0, 0}, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    Quaternion q = Quaternion::euler(c.euler);
    expectNear(q * c.in, c.out);
    Quaternion composed = Quaternion::euler(0, c.euler.y, 0) * Quaternion::euler(c.euler.x, 0, 0) *
                          Quaternion::euler(0, 0, c.euler.z);
    EXPECT_LT(Quaternion::angle(q, composed), 1e-3f);
  }
}

TEST(Quaternion, EulerAnglesReadBackInZeroTo360) {
  struct Case {
    Vector3 in, back;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{10, 20, 30}, {10, 20, 30}},
      {{-30, 0, 0}, {330, 0, 0}},
      {{0, -45, 370}, {0, 315, 10}},
      {{45, 180, 270}, {45, 180, 270}},
      {{89, 10, 20}, {89, 10, 20}},
      {{300, 30, 60}, {300, 30, 60}},
      {{0, 359.5f, 0}, {0, 359.5f, 0}},
      {{90, 0, 0}, {90, 0, 0}},
      {{270, 0, 0}, {270, 0, 0}},
      // Beyond 90 about x the same rotation reads back with x in range and y, z turned.
      {{120, 0, 0}, {60, 180, 180}},
  };
  for (const Case& c : cases) {
    Vector3 e = Quaternion::euler(c.in).eulerAngles();
    expectNear(e, c.back, 2e-3f);
    for (float a : {e.x, e.y, e.z}) {
      EXPECT_GE(a, 0.0f);
      EXPECT_LT(a, 360.0f);
      EXPECT_FALSE(std::signbit(a)) << "negative zero";
    }
  }
  // Looking straight up or down (x = +-90): the remaining turn is read back on y alone,
  // and the rotation is the same.
  for (Vector3 in : {Vector3{90, 30, 40}, Vector3{-90, 10, 80}}) {
    Quaternion q = Quaternion::euler(in);
    Vector3 e = q.eulerAngles();
    EXPECT_NEAR(e.z, 0, 1e-3);
    EXPECT_LT(Quaternion::angle(Quaternion::euler(e), q), 1e-2f) << e.x << " " << e.y;
  }
}

TEST(Quaternion, RotationHelpersAgreeWithEachOther) {
  Quaternion q = Quaternion::euler(30, 60, 10);
  Vector3 v{1, 2, 3};
  expectNear(Matrix4x4::rotate(q).multiplyVector(v), q * v);
  expectNear(q.inverse() * (q * v), v);
  expectNear(Quaternion::angleAxis(90, {0, 2, 0}) * Vector3{1, 0, 0}, {0, 0, -1});
  EXPECT_NEAR(Quaternion::angle(Quaternion::identity(), Quaternion::euler(0, 0, 40)), 40, 1e-3);

  Quaternion look = Quaternion::lookRotation({1, 0, 1});
  expectNear(look * Vector3::forward(), Vector3{1, 0, 1}.normalized());
  expectNear(look * Vector3::up(), Vector3::up());
  EXPECT_EQ(Quaternion::lookRotation({0, 0, 0}), Quaternion::identity());

  Quaternion half = Quaternion::slerp(Quaternion::identity(), Quaternion::euler(0, 90, 0), 0.5f);
  EXPECT_NEAR(half.eulerAngles().y, 45, 1e-3);
  EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity());
}

}  // namespace
}  // namespace adv
