/*
 * Runs the audio actions inside a real state machine and checks the source they act on.
 * speakerScene() places the given actions in the state "Act", Speaker lets the song play for a
 * while, and go() then enters that state. The song's position, the volume and the state reached
 * show what the actions did.
 */
#include "settings_panel/actions/audio_play_actions.h"

#include "platform/audio/audio_listener.h"
#include "platform/fsm/fsm.h"
#include "platform/fsm/fsm_variable.h"
#include "tests/settings_panel/settings_scene_kit.h"

namespace adv {
namespace {

using testkit::SettingsScene;

// A speaker playing its 2-second "song" from frame 0 (at volume 0.5), and a state machine
// that runs `action` when it gets "go", then waits in "Done".
std::string speakerScene(const std::string& action, const std::string& variables = "{}") {
  // "Act" is left for "Done" only when its actions have finished, so the state name tells a
  // finished action from one still running.
  return R"({"audioClips": {"song": {"length": 2}, "blip": {"length": 0.2}},
    "audioListener": {"volume": 0.25},
    "objects": [
      {"name": "Picture", "components": [{"type": "Text"}]},
      {"name": "Speaker", "components": [
        {"type": "AudioSource", "clip": "song", "volume": 0.5},
        {"type": "Fsm", "name": "State", "start": "Idle", "variables": )" +
         variables + R"(,
         "states": {"Idle": {"transitions": {"go": "Act"}},
                    "Act": {"actions": [)" +
         action + R"(], "transitions": {"FINISHED": "Done"}},
                    "Done": {}}}]}]})";
}

// The song starts in frame 0, so after 30 steps it has played 29 frames, about 0.48 of its 2
// seconds. It is well away from both ends, and a restart is easy to tell from playing on.
struct Speaker {
  explicit Speaker(const std::string& json) : s(json) { s.step(30); }
  static constexpr float kPlayed = 29 / 60.0f;  // where the song is when "go" comes
  // The actions run inside sendEvent(), so the tests can check their effect without another step.
  void go() { s.component<Fsm>("/Speaker").sendEvent("go"); }
  AudioSource& source() { return s.component<AudioSource>("/Speaker"); }
  std::string state() { return s.component<Fsm>("/Speaker").currentStateName(); }
  SettingsScene s;
};

// Both actions are given volume 0.8, but only AudioPlayDone applies it; AudioPlayNOReset leaves a
// playing source at its old 0.5 and its old position.
TEST(AudioPlayActions, DoneRestartsThePlayingClipAndNOResetLeavesIt) {
  struct Case {
    const char* action;
    float time;
    float volume;
  };
  for (const Case& c :
       {Case{"AudioPlayDone", 0, 0.8f}, Case{"AudioPlayNOReset", Speaker::kPlayed, 0.5f}}) {
    SCOPED_TRACE(c.action);
    Speaker speaker(speakerScene(std::string(R"({"type": ")") + c.action + R"(", "volume": 0.8})"));
    speaker.go();
    EXPECT_EQ(speaker.state(), "Done") << "finishes in the frame it starts the sound";
    EXPECT_TRUE(speaker.source().isPlaying());
    EXPECT_NEAR(speaker.source().time(), c.time, 1e-4);
    EXPECT_FLOAT_EQ(speaker.source().volume(), c.volume);
  }
}

TEST(AudioPlayActions, OnlyASoundClipPlaysOverTheSource) {
  // A clip from the term's text plays once over the song; the song and its volume stay.
  Speaker withClip(speakerScene(
      R"({"type": "LocGetTermAudioClip", "term": "Blip", "Object": {"var": "clip"}},
         {"type": "AudioPlayDone", "oneShotClip": {"var": "clip"}, "volume": null})",
      R"({"clip": {"object": null}})"));
  // The term must exist before "go", because the first action looks it up on entering the state
  // and leaves the clip in the variable for the second.
  ASSERT_TRUE(withClip.s.localization().addTerm("Blip", {{"English", u"blip"}}));
  withClip.go();
  EXPECT_NEAR(withClip.source().time(), Speaker::kPlayed, 1e-4);
  // A null volume leaves the source's own volume alone.
  EXPECT_FLOAT_EQ(withClip.source().volume(), 0.5f);

  // Anything else in the variable counts as no clip: the source's own clip restarts.
  Speaker withText(speakerScene(R"({"type": "AudioPlayDone", "oneShotClip": {"var": "clip"}})",
                                R"({"clip": {"object": "/Picture#Text"}})"));
  withText.go();
  EXPECT_NEAR(withText.source().time(), 0, 1e-4);
  // With "volume" left out, unlike null above, the action sets 1.
  EXPECT_FLOAT_EQ(withText.source().volume(), 1);
}

// "/Picture" has only a Text, so there is nothing to play on. The action must still finish, or the
// state machine would be stuck in "Act", and the speaker's song plays on untouched.
TEST(AudioPlayActions, ATargetWithoutASourceStillFinishes) {
  Speaker speaker(speakerScene(R"({"type": "AudioPlayDone", "sceneObject": "/Picture"})"));
  speaker.go();
  EXPECT_EQ(speaker.state(), "Done");
  EXPECT_NEAR(speaker.source().time(), Speaker::kPlayed, 1e-4);
}

// Both variables start at -1, which neither volume can be, so a match proves that the action wrote
// the value.
TEST(VolumeActions, ReadTheSourceAndTheMasterVolume) {
  Speaker speaker(speakerScene(
      R"({"type": "GetAudioVolume", "volume": {"var": "source"}, "everyFrame": true},
         {"type": "GetGameVolume", "volume": {"var": "master"}})",
      R"({"source": {"float": -1}, "master": {"float": -1}})"));
  speaker.go();
  auto& vars = speaker.s.component<Fsm>("/Speaker").variables();
  EXPECT_EQ(vars.find("source")->value(), Value(0.5f));
  EXPECT_EQ(vars.find("master")->value(), Value(0.25f));
  speaker.source().setVolume(0.9f);
  speaker.s.step(1);
  EXPECT_EQ(vars.find("source")->value(), Value(0.9f)) << "every frame";
  // An action that repeats every frame does not finish, so it holds the machine in "Act".
  EXPECT_EQ(speaker.state(), "Act");
}

}  // namespace
}  // namespace adv
