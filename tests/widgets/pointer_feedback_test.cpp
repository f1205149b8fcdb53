// Pointer feedback on interface elements: growing while hovered, sounds on enter and press
// (one source restarted, or a new copy per sound), and a toggle keeping its element large.
#include <gtest/gtest.h>

#include "platform/controls/button.h"
#include "platform/controls/toggle.h"
#include "tests/platform/events/pointer_fixture.h"
#include "widgets/pointer_feedback.h"

namespace adv {
namespace {

using testkit::PointerScene;

// An element covering (100, 100) to (300, 300); (200, 200) is over it, (800, 800) is not.
struct Feedback : PointerScene {
  Feedback() {
    item = element("Item", {100, 100, 200, 200});
    auto& clips = scene.service<AudioClipLibrary>();
    over = *clips.add("over", 1.0);
    down = *clips.add("down", 1.0);
  }
  float scale() const { return item->transform().localScale().x; }
  SceneObject* item;
  AudioClip* over;
  AudioClip* down;
};

constexpr Vector2 kIn{200, 200}, kOut{800, 800};

TEST(UiMouseOverScale, GrowsWhileHoveredUnlessNotInteractableAndAlwaysReturns) {
  struct Case {
    const char* name;
    bool button, interactable;
    float hovered;
  };
  const Case cases[] = {{"no control", false, true, 1.2f},
                        {"interactable", true, true, 1.2f},
                        {"not interactable", true, false, 1.0f}};
  for (const Case& c : cases) {
    Feedback f;
    Button* b = c.button ? f.item->addComponent<Button>() : nullptr;
    if (b) b->interactable = c.interactable;
    f.item->addComponent<UiMouseOverScale>();
    f.mouseTo(kIn);
    EXPECT_FLOAT_EQ(f.scale(), c.hovered) << c.name;
    if (b) b->interactable = false;  // turning non-interactable while over changes nothing
    f.mouseTo(kOut);
    EXPECT_FLOAT_EQ(f.scale(), 1.0f) << c.name;
  }
  Feedback f;  // disabled while hovered: back to normal
  auto* grow = f.item->addComponent<UiMouseOverScale>();
  f.mouseTo(kIn);
  grow->setEnabled(false);
  EXPECT_FLOAT_EQ(f.scale(), 1.0f);
}

TEST(UiMouseSound, TakesTheClipEvenWhenNotInteractableButPlaysOnlyWhenInteractable) {
  Feedback f;
  auto* button = f.item->addComponent<Button>();
  auto* source = f.scene.createObject("Speaker")->addComponent<AudioSource>();
  auto* sound = f.item->addComponent<UiMouseSound>();
  sound->overSound = source;
  sound->downSound = source;
  sound->over = f.over;
  sound->down = f.down;

  button->interactable = false;
  f.mouseTo(kIn);
  EXPECT_EQ(source->clip(), f.over);
  EXPECT_FALSE(source->isPlaying());

  button->interactable = true;
  f.mouseDown(kIn);
  EXPECT_EQ(source->clip(), f.down);
  EXPECT_TRUE(source->isPlaying());
}

TEST(UiMouseSound, StaysSilentWithoutAControlWhileTheOtherSoundIgnoresIt) {
  Feedback f;
  auto* speaker = f.scene.createObject("Speaker")->addComponent<AudioSource>();
  auto* sound = f.item->addComponent<UiMouseSound>();
  sound->overSound = speaker;
  sound->over = f.over;
  auto* own = f.item->addComponent<AudioSource>();
  own->playOnAwake = false;
  own->setClip(f.down);
  f.item->addComponent<MouseOverPlaySound>();
  f.frame();
  f.mouseTo(kIn);
  EXPECT_FALSE(speaker->isPlaying());  // no selectable control
  EXPECT_TRUE(own->isPlaying());       // interactability is not asked
}

TEST(UiMouseSoundPlus, EveryPressMakesItsOwnCopyAndFinishedCopiesGo) {
  Feedback f;
  f.item->addComponent<Button>();
  SceneObject* templateObject = f.scene.createObject("Click");
  auto* source = templateObject->addComponent<AudioSource>();
  templateObject->setActive(false);  // the template itself stays silent
  auto* sound = f.item->addComponent<UiMouseSoundPlus>();
  sound->soundTemplate = source;
  sound->over = f.over;
  sound->down = f.down;
  const size_t rootsBefore = f.scene.roots().size();
  for (int i = 0; i < 3; ++i) f.click(kIn);
  EXPECT_EQ(sound->copyCount(), 4u);  // entered once, pressed three times
  // Each copy has a name of its own among its siblings, so that a path reaches it.
  std::vector<SceneObject*> copies;
  for (const char* name : {"/Click (copy)", "/Click (copy) 2", "/Click (copy) 3", "/Click (copy) 4"})
    if (SceneObject* o = f.scene.findByPath(name)) copies.push_back(o);
  ASSERT_EQ(copies.size(), 4u);
  EXPECT_EQ(copies.back()->getComponent<AudioSource>()->clip(), f.down);
  EXPECT_TRUE(copies.back()->getComponent<AudioSource>()->isPlaying());
  std::vector<Ref<SceneObject>> held(copies.begin(), copies.end());
  f.frames(70);  // the one-second clips have ended
  EXPECT_EQ(sound->copyCount(), 0u);
  // The copies' objects have left the scene, not only the widget's list.
  for (const Ref<SceneObject>& c : held) EXPECT_EQ(c.get(), nullptr);
  EXPECT_EQ(f.scene.roots().size(), rootsBefore);
}

TEST(ToggleIsOnScale, FollowsTheToggleFromTheFirstFrame) {
  Feedback f;
  auto* toggle = f.item->addComponent<Toggle>();  // starts on
  auto* scaler = f.item->addComponent<ToggleIsOnScale>();
  f.frame();
  EXPECT_FLOAT_EQ(f.scale(), 1.2f);
  toggle->setIsOn(false);
  EXPECT_FLOAT_EQ(f.scale(), 1.2f);  // kept until click()
  scaler->click();
  EXPECT_FLOAT_EQ(f.scale(), 1.0f);
}

}  // namespace
}  // namespace adv
