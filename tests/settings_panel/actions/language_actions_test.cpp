/*
 * Runs localisation actions inside a small state machine and reads back what they leave behind.
 * Each test passes action JSON to Flow, which builds a scene around it and runs one frame, then
 * checks the machine's variables, its current state and the stored "Loc Language" preference. The
 * preferences are shared by whatever scenes run within a PlayerPrefsScope, so the scope has to be
 * opened before the Flow that uses it.
 */
#include "settings_panel/actions/language_actions.h"

#include "platform/fsm/fsm.h"
#include "platform/fsm/fsm_variable.h"
#include "platform/log/log.h"
#include "tests/settings_panel/settings_scene_kit.h"

namespace adv {
namespace {

using testkit::SettingsScene;

// Both variables start with values that none of the tests expect, "unset" and the /Flow object, so
// an action that never wrote its result cannot pass for one that stored an empty result. The text
// of Voice/Door is the key of a sprite, not of an audio clip.
std::string languageScene(const std::string& actions) {
  return R"({"audioClips": {"hello_en": {"length": 1}, "hello_zh": {"length": 1}},
    "sprites": {"door": {"texture": "pictures/door.png", "rect": {"x": 0, "y": 0, "width": 10, "height": 10}}},
    "localization": {"languages": ["English", "Chinese"],
      "terms": {"Greeting": {"English": "Hello", "Chinese": "你好"},
                "Voice/Hello": {"English": "hello_en", "Chinese": "hello_zh"},
                "Voice/Door": {"English": "door"},
                "Voice/Silence": {"English": ""}}},
    "objects": [{"name": "Flow", "components": [
      {"type": "Fsm", "name": "State", "start": "Run",
       "variables": {"text": {"string": "unset"}, "clip": {"object": "/Flow"}},
       "states": {"Run": {"actions": [)" +
         actions + R"(], "transitions": {"FINISHED": "Done"}},
                  "Done": {}}}]}]})";
}

struct Flow {
  explicit Flow(const std::string& actions) : s(languageScene(actions)) { s.step(1); }
  // The name must be one the scene declares, "text" or "clip", as the lookup is dereferenced
  // unchecked.
  Value var(const std::string& name) {
    return s.component<Fsm>("/Flow").variables().find(name)->value();
  }
  std::string state() { return s.component<Fsm>("/Flow").currentStateName(); }
  SettingsScene s;
};

TEST(LocApplyLanguage, SwitchesOnlyToALanguageTheGameHas) {
  PlayerPrefsScope store;
  // The json delimiter is needed because the text holds a closing bracket followed by a quote,
  // which would end a plain raw string early.
  Flow known(R"json({"type": "LocApplyLanguage", "language": "Chinese (China)"},
                {"type": "LocGetTermText", "term": "Greeting", "text": {"var": "text"}})json");
  EXPECT_EQ(known.var("text"), Value(u"你好"));
  EXPECT_EQ(playerPrefs().getString("Loc Language"), "Chinese");

  // Without this second scope the "Chinese" saved above would still be stored, and the checks for
  // English and for a missing key would fail.
  PlayerPrefsScope other;
  Flow unknown(R"({"type": "LocApplyLanguage", "language": "Japanese"})");
  EXPECT_EQ(unknown.state(), "Done");
  EXPECT_EQ(unknown.s.localization().currentLanguage(), "English");
  EXPECT_FALSE(playerPrefs().hasKey("Loc Language"));
}

TEST(LocGetTermText, TheKeyIsCategorySlashTermOrTheTermAlone) {
  PlayerPrefsScope store;
  ScopedLogCapture log;
  // An empty category adds no slash: the key looked up is "Greeting", not "/Greeting".
  Flow bare(
      R"({"type": "LocGetTermText", "category": "", "term": "Greeting", "text": {"var": "text"}})");
  EXPECT_EQ(bare.var("text"), Value(u"Hello"));
  Flow both(
      R"({"type": "LocGetTermText", "category": "Voice", "term": "Hello", "text": {"var": "text"}})");
  EXPECT_EQ(both.var("text"), Value(u"hello_en"));
  EXPECT_TRUE(log->entries.empty());
}

TEST(LocGetTermAudioClip, StoresTheClipTheTextNamesOrNone) {
  PlayerPrefsScope store;
  struct Case {
    const char* term;
    const char* clip;  // nullptr: none
  };
  for (const Case& c : {Case{"Hello", "hello_zh"}, Case{"Door", nullptr}, Case{"Silence", nullptr},
                        Case{"Missing", nullptr}}) {
    SCOPED_TRACE(c.term);
    (void)playerPrefs().setString("Loc Language", "Chinese");
    // The scene is built after the preference is set, so Hello gives hello_zh and not hello_en.
    Flow flow(std::string(R"({"type": "LocGetTermAudioClip", "category": "Voice", "term": ")") +
              c.term + R"(", "Object": {"var": "clip"}})");
    Value clip = flow.var("clip");
    if (c.clip) {
      ASSERT_NE(clip.asAsset(), nullptr);
      EXPECT_EQ(clip.asAsset()->name(), c.clip);
    } else {
      // The variable began as /Flow, so none here means the action cleared it.
      EXPECT_TRUE(clip.isNone()) << describe(clip);
    }
    EXPECT_EQ(flow.state(), "Done");
  }
}

}  // namespace
}  // namespace adv
