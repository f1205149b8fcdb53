/*
 * Checks matrices by what they do to points and directions, and inverses by multiplying back to
 * the identity. Most comparisons allow a small tolerance, since rotations and divisions round.
 */
#include "platform/math/matrix4x4.h"

#include <gtest/gtest.h>

namespace adv {
namespace {

void expectNear(const Matrix4x4& got, const Matrix4x4& want, float tolerance = 1e-5f) {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(got(r, c), want(r, c), tolerance) << r << "," << c;
}

TEST(Matrix4x4, TrsScalesThenRotatesThenTranslates) {
  Matrix4x4 m = Matrix4x4::trs({1, 2, 3}, Quaternion::euler(0, 90, 0), {2, 1, 1});
  Vector3 p = m.multiplyPoint3x4({1, 0, 0});  // (2, 0, 0) turned to (0, 0, -2), then moved
  EXPECT_NEAR(p.x, 1, 1e-5);
  EXPECT_NEAR(p.y, 2, 1e-5);
  EXPECT_NEAR(p.z, 1, 1e-5);
  // The translation is left out here: z stays -2, where the point above got -2 + 3 = 1.
  Vector3 d = m.multiplyVector({1, 0, 0});  // directions are not moved
  EXPECT_NEAR(d.z, -2, 1e-5);
  EXPECT_NEAR(d.x, 0, 1e-5);
}

TEST(Matrix4x4, InverseUndoesTheMatrix) {
  const Matrix4x4 cases[] = {
      Matrix4x4::trs({1, -2, 3}, Quaternion::euler(10, 20, 30), {2, 0.5f, 3}),
      Matrix4x4::trs({0, 0, 0}, Quaternion::euler(0, 0, 90), {1, 1, 1}),
      Matrix4x4::perspective(60, 16.0f / 9, 0.3f, 1000),
      Matrix4x4::ortho(-8, 8, -4.5f, 4.5f, 0.1f, 100),
  };
  for (const Matrix4x4& m : cases) {
    // Both orders are tried because matrix products do not commute.
    expectNear(m * m.inverse(), Matrix4x4::identity(), 1e-4f);
    expectNear(m.inverse() * m, Matrix4x4::identity(), 1e-4f);
  }
  // A singular matrix has no inverse: the identity comes back.
  EXPECT_EQ(Matrix4x4::scale({1, 0, 1}).inverse(), Matrix4x4::identity());
}

TEST(Matrix4x4, ProjectionsMapTheirVolumeToTheUnitCube) {
  // With 90 degrees and aspect 1 the half height at distance 1 is tan(45) = 1, so (1, 1, -1) is a
  // corner of the near plane. The view looks along -z: near maps to -1, far to 1.
  Matrix4x4 persp = Matrix4x4::perspective(90, 1, 1, 10);
  Vector3 nearCorner = persp.multiplyPoint({1, 1, -1});
  EXPECT_NEAR(nearCorner.x, 1, 1e-5);
  EXPECT_NEAR(nearCorner.y, 1, 1e-5);
  EXPECT_NEAR(nearCorner.z, -1, 1e-5);
  EXPECT_NEAR(persp.multiplyPoint({0, 0, -10}).z, 1, 1e-5);
  Matrix4x4 ortho = Matrix4x4::ortho(-2, 2, -1, 1, 0, 10);
  Vector3 corner = ortho.multiplyPoint({2, -1, -10});
  EXPECT_NEAR(corner.x, 1, 1e-6);
  EXPECT_NEAR(corner.y, -1, 1e-6);
  EXPECT_NEAR(corner.z, 1, 1e-6);
}

}  // namespace
}  // namespace adv
