/*
 * Builds one scene step by step and checks after each change which camera counts as the main one,
 * or that none does.
 */
#include "platform/camera/main_camera.h"

#include <gtest/gtest.h>

#include "platform/camera/camera.h"
#include "platform/scene/scene.h"

namespace adv {
namespace {

SceneObject* tagged(Scene& scene, const char* name, SceneObject* parent = nullptr) {
  SceneObject* o = scene.createObject(name, parent);
  o->setTag("MainCamera");
  return o;
}

TEST(MainCamera, IsTheFirstEnabledCameraOnAnActiveTaggedObject) {
  Scene scene;
  EXPECT_EQ(mainCamera(scene), nullptr);

  // Each object up to the next check fails just one condition: tag, camera, own active flag,
  // parent's active flag or enabled flag.
  scene.createObject("Untagged")->addComponent<Camera>();
  tagged(scene, "NoCamera");
  tagged(scene, "Inactive")->addComponent<Camera>()->sceneObject().setActive(false);
  SceneObject* hiddenParent = scene.createObject("HiddenParent");
  tagged(scene, "UnderInactiveParent", hiddenParent)->addComponent<Camera>();
  hiddenParent->setActive(false);
  tagged(scene, "Disabled")->addComponent<Camera>()->setEnabled(false);
  EXPECT_EQ(mainCamera(scene), nullptr);

  // Depth first: a tagged child of an earlier root comes before a later root.
  SceneObject* rig = scene.createObject("Rig");
  SceneObject* both = tagged(scene, "TwoCameras", rig);
  // A disabled camera does not rule out its object; the search goes on to the next camera there.
  both->addComponent<Camera>()->setEnabled(false);
  Camera* second = both->addComponent<Camera>();
  Camera* later = tagged(scene, "Later")->addComponent<Camera>();
  EXPECT_EQ(mainCamera(scene), second);

  rig->setActive(false);
  EXPECT_EQ(mainCamera(scene), later);
  // With the tag gone, reactivating the rig must not bring this camera back.
  second->sceneObject().setTag("Untagged");
  rig->setActive(true);
  EXPECT_EQ(mainCamera(scene), later);
}

}  // namespace
}  // namespace adv
