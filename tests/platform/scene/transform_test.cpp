#include <gtest/gtest.h>

#include "platform/scene/scene.h"

namespace adv {
namespace {

void expectNear(Vector3 got, Vector3 want, float tolerance = 1e-5f) {
  EXPECT_NEAR(got.x, want.x, tolerance) << "x";
  EXPECT_NEAR(got.y, want.y, tolerance) << "y";
  EXPECT_NEAR(got.z, want.z, tolerance) << "z";
}

// Grand at (1, 0, 0) turned 90 degrees about z; Parent one unit along Grand's x, stretched
// twice along its own x; Child one unit along Parent's x.
class TransformChain : public ::testing::Test {
 protected:
  TransformChain() {
    grand = scene.createObject("Grand");
    parent = scene.createObject("Parent", grand);
    child = scene.createObject("Child", parent);
    grand->transform().setLocalPosition({1, 0, 0});
    grand->transform().setLocalEulerAngles({0, 0, 90});
    parent->transform().setLocalPosition({1, 0, 0});
    parent->transform().setLocalScale({2, 1, 1});
    child->transform().setLocalPosition({1, 0, 0});
  }
  Transform& t(SceneObject* o) { return o->transform(); }
  Scene scene;
  SceneObject *grand, *parent, *child;
};

TEST_F(TransformChain, WorldValuesComposeThroughEveryParent) {
  expectNear(t(parent).position(), {1, 1, 0});
  expectNear(t(child).position(), {1, 3, 0});
  expectNear(t(child).lossyScale(), {2, 1, 1});
  expectNear(t(child).eulerAngles(), {0, 0, 90}, 1e-3f);
  expectNear(t(child).localToWorldMatrix().multiplyPoint3x4({}), t(child).position());
  // The world matrix is the parent's times the local TRS.
  Matrix4x4 composed =
      t(parent).localToWorldMatrix() *
      Matrix4x4::trs(t(child).localPosition(), t(child).localRotation(), t(child).localScale());
  expectNear(composed.multiplyPoint3x4({0, 1, 2}), t(child).transformPoint({0, 1, 2}));
}

TEST_F(TransformChain, WorldSettersAndInverseTransformsUndoTheChain) {
  Vector3 p{0.5f, -2, 3};
  expectNear(t(child).inverseTransformPoint(t(child).transformPoint(p)), p);
  t(child).setPosition({4, 5, 6});
  expectNear(t(child).position(), {4, 5, 6});
  // 90 degrees about z turns (4-1, 5-1, 6) into parent-local (4, -3, 6), halved along x.
  expectNear(t(child).localPosition(), {2, -3, 6});

  Quaternion world = Quaternion::euler(10, 20, 30);
  t(child).setRotation(world);
  EXPECT_LT(Quaternion::angle(t(child).rotation(), world), 1e-2f);
  EXPECT_LT(Quaternion::angle(t(grand).rotation() * t(child).localRotation(), world), 1e-2f);

  // Directions turn with the rotation but ignore scale and position.
  expectNear(t(parent).transformDirection({1, 0, 0}), {0, 1, 0});
  expectNear(t(parent).inverseTransformDirection({0, 1, 0}), {1, 0, 0});
  t(child).translate({0, 0, 1});
  expectNear(t(child).position(), {4, 5, 7});
}

TEST_F(TransformChain, RotateTurnsAboutTheObjectsOwnAxes) {
  t(grand).rotate({90, 0, 0});  // about its own x axis, which points along world y
  expectNear(t(grand).up(), {0, 0, 1});
  expectNear(t(grand).right(), {0, 1, 0});
  expectNear(t(grand).forward(), {1, 0, 0});
}

}  // namespace
}  // namespace adv
