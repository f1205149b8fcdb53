#include <gtest/gtest.h>

#include <utility>
#include <vector>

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

namespace adv {
namespace {

// The world values of a transform worked out afresh from the local values up the chain, as
// every call did before they were kept.
Matrix4x4 freshMatrix(const Transform& t) {
  Matrix4x4 local = Matrix4x4::trs(t.localPosition(), t.localRotation(), t.localScale());
  return t.parent() ? freshMatrix(*t.parent()) * local : local;
}
Quaternion freshRotation(const Transform& t) {
  return t.parent() ? (freshRotation(*t.parent()) * t.localRotation()).normalized()
                    : t.localRotation();
}
Vector3 freshScale(const Transform& t) {
  return t.parent() ? Vector3::scale(freshScale(*t.parent()), t.localScale()) : t.localScale();
}

// World values are kept between calls: after any change up the chain, what a child reads
// is, to the bit, what working them out afresh gives.
TEST(TransformWorldValues, AChangeUpTheChainReachesWhatWasReadBefore) {
  struct Chain {
    Scene scene;
    SceneObject* grand = scene.createObject("Grand");
    SceneObject* parent = scene.createObject("Parent", grand);
    SceneObject* child = scene.createObject("Child", parent);
    SceneObject* other = scene.createObject("Other");
    Chain() {
      grand->transform().setLocalEulerAngles({0, 30, 90});
      parent->transform().setLocalPosition({1, 2, 0});
      parent->transform().setLocalScale({2, 1, 3});
      child->transform().setLocalPosition({1, 0, 1});
      other->transform().setLocalPosition({5, 0, 0});
      other->transform().setLocalScale({1, 2, 1});
    }
  };
  struct Change {
    const char* name;
    void (*apply)(Chain&);
  };
  const Change changes[] = {
      {"grand moves", [](Chain& c) { c.grand->transform().setLocalPosition({0, 4, 1}); }},
      {"grand turns", [](Chain& c) { c.grand->transform().setLocalEulerAngles({10, 0, 0}); }},
      {"grand scales", [](Chain& c) { c.grand->transform().setLocalScale({3, 3, 3}); }},
      {"parent set in world", [](Chain& c) { c.parent->transform().setPosition({7, 7, 7}); }},
      {"parent turned in world",
       [](Chain& c) { c.parent->transform().setRotation(Quaternion::euler({0, 45, 0})); }},
      {"child moves", [](Chain& c) { c.child->transform().translate({1, 1, 1}); }},
      {"child rotates", [](Chain& c) { c.child->transform().rotate({0, 0, 15}); }},
      {"parent moves to another, keeping local",
       [](Chain& c) { c.parent->setParent(c.other, false); }},
      {"parent moves to another, keeping world",
       [](Chain& c) { c.parent->setParent(c.other, true); }},
      {"child becomes a root", [](Chain& c) { c.child->setParent(nullptr, false); }},
  };
  auto fresh = [](const Transform& t) {
    return t.position() == (t.parent() ? freshMatrix(*t.parent()).multiplyPoint3x4(t.localPosition())
                                       : t.localPosition()) &&
           t.rotation() == freshRotation(t) && t.lossyScale() == freshScale(t) &&
           t.localToWorldMatrix() == freshMatrix(t) &&
           t.worldToLocalMatrix() == freshMatrix(t).inverse();
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(change.name);
    Chain read;
    for (SceneObject* o : {read.grand, read.parent, read.child, read.other})
      ASSERT_TRUE(fresh(o->transform()));  // read once, so that it is held
    change.apply(read);
    for (SceneObject* o : {read.grand, read.parent, read.child, read.other})
      EXPECT_TRUE(fresh(o->transform())) << o->name();
  }
}

}  // namespace
}  // namespace adv
