// When a source plays: its own clip, one-shots, stop, loop, and the switches around them.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/scene.h"

namespace adv {
namespace {

// One scripted run of a source: the actions drive it, and the runs in `playing` say what isPlaying
// must be in each frame from 0 to the last one listed.
struct Timeline {
  const char* name;
  // Seconds per frame; frame f runs at the time f * frameTime.
  double frameTime;
  double clipLength;
  bool loop;
  // What happens at the start of a frame, before its updates: frame -> action.
  std::vector<std::pair<int, std::function<void(AudioSource&, AudioClipLibrary&, Scene&)>>> actions;
  // The last frame of each run of frames with the same isPlaying, and that value.
  std::vector<std::pair<int, bool>> playing;
};

// The library and the scene go unused here; they are taken so that the function fits the action
// type in the table.
void play(AudioSource& s, AudioClipLibrary&, Scene&) {
  s.play();
}
void stop(AudioSource& s, AudioClipLibrary&, Scene&) {
  s.stop();
}
// The clip is looked up when the action runs, not here, because each timeline gets a new library.
// Only the pointer is captured, so the name must outlive the action, as a string literal does.
std::function<void(AudioSource&, AudioClipLibrary&, Scene&)> oneShot(const char* clip) {
  return [clip](AudioSource& s, AudioClipLibrary& l, Scene&) { s.playOneShot(l.find(clip)); };
}

TEST(AudioSource, IsPlayingFollowsRealTime) {
  const double fps60 = 1 / 60.0;
  // A clip started in frame s plays for length / frameTime frames, and the last of them is one
  // less than s plus that count. Half a second at 60 fps is 30 frames: started in frame 0 it ends
  // with 29, in frame 10 with 39. The 0.2 s "blip" is 12 frames, so one started in frame 3 ends
  // with 14.
  const Timeline timelines[] = {
      {"half a second at 60 fps stops at frame 30",
       fps60,
       0.5,
       false,
       {{0, play}},
       {{29, true}, {40, false}}},
      {"a tenth at 50 fps stops at frame 5",
       0.02,
       0.1,
       false,
       {{0, play}},
       {{4, true}, {10, false}}},
      {"started later, measured from its start",
       fps60,
       0.5,
       false,
       {{10, play}},
       {{9, false}, {39, true}, {50, false}}},
      {"play again restarts the length",
       fps60,
       0.5,
       false,
       {{0, play}, {20, play}},
       {{49, true}, {60, false}}},
      {"stop ends it at once",
       fps60,
       0.5,
       false,
       {{0, play}, {10, stop}},
       {{9, true}, {20, false}}},
      {"a looping clip plays on", fps60, 0.5, true, {{0, play}}, {{300, true}}},
      {"a looping clip stops when told",
       fps60,
       0.5,
       true,
       {{0, play}, {100, stop}},
       {{99, true}, {120, false}}},
      {"a paused game still plays its sounds",
       fps60,
       0.5,
       false,
       {{0,
         [](AudioSource& s, AudioClipLibrary&, Scene& scene) {
           // Game time stands still from here on, yet the clip must still end after 30 frames,
           // because its length is measured in real time.
           scene.time().setTimeScale(0);
           s.play();
         }}},
       {{29, true}, {40, false}}},
      {"a one-shot alone", fps60, 0.5, false, {{0, oneShot("blip")}}, {{11, true}, {20, false}}},
      {"a one-shot outlasts the clip",
       fps60,
       0.1,
       false,
       {{0, play}, {3, oneShot("blip")}},
       {{14, true}, {20, false}}},
      {"one-shots overlap",
       fps60,
       0.5,
       false,
       {{0, oneShot("blip")}, {10, oneShot("blip")}},
       {{21, true}, {30, false}}},
      {"play leaves one-shots alone",
       fps60,
       0.1,
       false,
       {{0, oneShot("blip")}, {5, play}},
       {{11, true}, {20, false}}},
      {"stop ends one-shots too",
       fps60,
       0.5,
       false,
       {{0, play}, {1, oneShot("blip")}, {5, stop}},
       {{4, true}, {10, false}}},
      {"a clip of length 0 never plays", fps60, 0, true, {{0, play}}, {{5, false}}},
  };
  for (const Timeline& t : timelines) {
    Scene scene;
    auto& library = scene.service<AudioClipLibrary>();
    ASSERT_TRUE(library.add("main", t.clipLength));
    ASSERT_TRUE(library.add("blip", 0.2));
    auto* source = scene.createObject("Speaker")->addComponent<AudioSource>();
    // Switched off so that only the listed actions start a sound.
    source->playOnAwake = false;
    source->loop = t.loop;
    source->setClip(library.find("main"));
    // Declared outside the loop over the runs, so that each run carries on from the frame after
    // the last one.
    int frame = 0;
    for (auto [last, expected] : t.playing)
      for (; frame <= last; ++frame) {
        // The frame is given its time before the actions, so a clip played in frame 10 counts from
        // 10/60 s. The check comes after the body, so a stop shows in its own frame.
        scene.beginFrame(frame, frame * t.frameTime, t.frameTime);
        for (auto& [at, action] : t.actions)
          if (at == frame) action(*source, library, scene);
        scene.runFrameBody();
        ASSERT_EQ(source->isPlaying(), expected) << t.name << ", frame " << frame;
      }
  }
}

TEST(AudioSource, ActiveStateStartsAndStopsIt) {
  Scene scene;
  auto& library = scene.service<AudioClipLibrary>();
  ASSERT_TRUE(library.add("hum", 2));
  SceneObject* o = scene.createObject("Speaker");
  // The object is made inactive before the source is added, so playOnAwake has nothing to start
  // yet.
  o->setActive(false);
  auto* source = o->addComponent<AudioSource>();
  source->setClip(library.find("hum"));  // playOnAwake by default
  source->play();
  EXPECT_FALSE(source->isPlaying()) << "an inactive source ignores play";
  source->playOneShot(library.find("hum"));
  EXPECT_FALSE(source->isPlaying());

  o->setActive(true);
  EXPECT_TRUE(source->isPlaying()) << "playOnAwake starts it when it becomes active";
  // Added beside the playing clip, so that the deactivation has both kinds of sound to stop.
  source->playOneShot(library.find("hum"));
  o->setActive(false);
  EXPECT_FALSE(source->isPlaying()) << "deactivating stops the clip and the one-shots";
  // With this off, neither activating the object nor enabling the source brings back the sound
  // that was stopped.
  source->playOnAwake = false;
  o->setActive(true);
  EXPECT_FALSE(source->isPlaying());
  source->setEnabled(false);
  source->setEnabled(true);
  EXPECT_FALSE(source->isPlaying());
}

TEST(AudioSource, ClipVolumeAndPosition) {
  Scene scene;
  auto& library = scene.service<AudioClipLibrary>();
  ASSERT_TRUE(library.add("loop", 0.5));
  ASSERT_TRUE(library.add("other", 0.5));
  auto* source = scene.createObject("Speaker")->addComponent<AudioSource>();
  source->loop = true;
  source->setClip(library.find("loop"));
  source->play();
  EXPECT_EQ(source->time(), 0);
  // The position wraps at the clip's length: 0.7 - 0.5 leaves 0.2.
  scene.runFrame(0, 0.7, 0.7);  // real time moved on by 0.7 s
  EXPECT_NEAR(source->time(), 0.2f, 1e-6f) << "a loop wraps its position";
  source->setTime(0.4f);
  EXPECT_NEAR(source->time(), 0.4f, 1e-6f);
  source->setClip(library.find("other"));
  EXPECT_FALSE(source->isPlaying()) << "a new clip stops the old one";
  EXPECT_EQ(source->time(), 0);

  // Volumes are held to the range 0 to 1. The first entry names std::pair so that the list has a
  // type for the braced ones after it.
  for (auto [given, kept] : {std::pair{0.5f, 0.5f}, {1.5f, 1.0f}, {-2.0f, 0.0f}}) {
    source->setVolume(given);
    EXPECT_EQ(source->volume(), kept) << given;
  }
  // The volume is 0 at this point, left there by the -2 above.
  source->setVolume(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(source->volume(), 0.0f) << "NaN leaves the volume as it was";

  // The listener starts at full volume and has the same upper limit as a source.
  auto& listener = scene.service<AudioListener>();
  EXPECT_EQ(listener.volume(), 1.0f);
  listener.setVolume(3);
  EXPECT_EQ(listener.volume(), 1.0f);
  listener.setVolume(0.25f);
  EXPECT_EQ(listener.volume(), 0.25f);
}

TEST(AudioClipLibrary, RefusesBadDeclarations) {
  Scene scene;
  auto& library = scene.service<AudioClipLibrary>();
  ASSERT_TRUE(library.add("step", 0.4));
  // A name can be declared once. The calls below add an empty name, a negative length and a length
  // that is not a number; a length of 0 is allowed, as the timelines above use one.
  EXPECT_FALSE(library.add("step", 1));
  EXPECT_FALSE(library.add("", 1));
  EXPECT_FALSE(library.add("negative", -0.1));
  EXPECT_FALSE(library.add("nan", std::numeric_limits<double>::quiet_NaN()));
  EXPECT_EQ(library.clips().size(), 1u);
  // Still 0.4, so the refused second "step" did not replace the first.
  EXPECT_DOUBLE_EQ(library.find("step")->length(), 0.4);
}

}  // namespace
}  // namespace adv
