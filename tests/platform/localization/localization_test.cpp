/*
 * Drives a scene's language setting end to end: switching, storing, refusing and finding
 * languages, and loading the terms. Most cases build a SettingsScene from JSON, change the
 * language through its Localization, then read the Text components or the stored preference. The
 * PlayerPrefsScope comes before the scene in each of them, since a scene takes its starting
 * language from that store. The last case only loads scene text and reads the error.
 */
#include "platform/localization/localization.h"

#include "platform/files/data_folder.h"
#include "platform/localization/localize.h"
#include "platform/log/log.h"
#include "tests/settings_panel/settings_scene_kit.h"
#include "tests/temp_dir.h"

namespace adv {
namespace {

using testkit::SettingsScene;

// English stands first, so it is both the starting language and the fallback. Room/Key has English
// text only, to force that fallback, and Chinese (Traditional) is listed but disabled, to be
// refused although the scene names it.
const std::string kRoom = R"json({
  "localization": {
    "languages": ["English", "Chinese", "Japanese", "Chinese (Traditional)"],
    "disabled": ["Chinese (Traditional)"],
    "terms": {"Room/Door": {"English": "A door", "Chinese": "一扇门", "Japanese": "ドア"},
              "Room/Key": {"English": "A key"}}},
  "objects": [
    {"name": "DoorLabel", "components": [{"type": "Text"}, {"type": "Localize", "term": "Room/Door"}]},
    {"name": "KeyLabel", "components": [{"type": "Text"}, {"type": "Localize", "term": "Room/Key"}]}]})json";

std::u16string shown(SettingsScene& s, const std::string& path) {
  return s.component<Text>(path).text();
}

TEST(Localization, SwitchingTheLanguageUpdatesLocalizedTextsAndStoresIt) {
  PlayerPrefsScope store;
  ScopedLogCapture log;
  SettingsScene room(kRoom);
  // One frame runs before the first read. The later switches are read with no frame between, so
  // setCurrentLanguage itself must update the enabled labels.
  room.step(1);
  EXPECT_EQ(shown(room, "/DoorLabel"), u"A door");
  EXPECT_TRUE(room.localization().setCurrentLanguage("Chinese"));
  EXPECT_EQ(shown(room, "/DoorLabel"), u"一扇门");
  EXPECT_EQ(room.localization().currentLanguageCode(), "zh-CN");
  EXPECT_EQ(playerPrefs().getString("Loc Language"), "Chinese");

  // A term missing in the language shows the first language's text, with one warning.
  EXPECT_EQ(shown(room, "/KeyLabel"), u"A key");
  // Chinese is entered a second time here, yet the log below holds one line for it: the warning
  // comes once for each pair of term and language.
  room.localization().setCurrentLanguage("Japanese");
  room.localization().setCurrentLanguage("Chinese");
  EXPECT_EQ(log->texts(),
            (std::vector<std::string>{
                "warning: Localization: term \"Room/Key\" has no Chinese text; using English",
                "warning: Localization: term \"Room/Key\" has no Japanese text; using English"}));

  // A disabled label keeps its text until it is enabled again.
  room.object("/DoorLabel").setActive(false);
  room.localization().setCurrentLanguage("English");
  EXPECT_EQ(shown(room, "/DoorLabel"), u"一扇门");
  room.object("/DoorLabel").setActive(true);
  EXPECT_EQ(shown(room, "/DoorLabel"), u"A door");
  room.component<Localize>("/KeyLabel").setTerm(u"Room/Door");
  EXPECT_EQ(shown(room, "/KeyLabel"), u"A door");
}

TEST(Localization, OnlyOfferedEnabledLanguagesAreAccepted) {
  PlayerPrefsScope store;
  SettingsScene room(kRoom);
  Localization& loc = room.localization();
  for (const char* refused : {"Chinese (Traditional)", "Russian", "Klingon", "", "english"})
    EXPECT_FALSE(loc.setCurrentLanguage(refused)) << refused;
  // A refused name must leave the store untouched, and building the scene must not write its
  // default there either.
  EXPECT_FALSE(playerPrefs().hasKey("Loc Language"));
  for (const char* unknown : {"Russian", "Klingon", "", "english"})
    EXPECT_FALSE(loc.findLanguage(unknown)) << unknown;
  // Finding a language leaves region parts out, so a disabled regional form finds the other.
  EXPECT_EQ(loc.findLanguage("Chinese (Traditional)"), "Chinese");
  EXPECT_EQ(loc.findLanguage("Japanese (Japan)"), "Japanese");
  EXPECT_EQ(loc.findLanguage("English"), "English");
}

TEST(Localization, TheStoredLanguageIsTheCurrentOneWhenOffered) {
  PlayerPrefsScope store;
  (void)playerPrefs().setString("Loc Language", "Japanese");
  EXPECT_EQ(SettingsScene(kRoom).localization().currentLanguage(), "Japanese");
  (void)playerPrefs().setString("Loc Language", "Russian");  // not offered by this scene
  EXPECT_EQ(SettingsScene(kRoom).localization().currentLanguage(), "English");
}

TEST(Localization, TermsMayComeFromAFileTheSceneNames) {
  testing::TempDir dir;
  // The file holds the section's content itself, with no outer "localization" key. It lists no
  // languages, yet Chinese can still be chosen below.
  dir.write("room.json", R"({"terms": {"Door": {"English": "A door", "Chinese": "一扇门"}}})");
  setDataFolder(dir.file(""));
  PlayerPrefsScope store;
  SettingsScene room(R"({"localization": "room.json"})");
  // Changing the folder before translating shows that the terms were read while the scene was
  // being built.
  setDataFolder("");
  room.localization().setCurrentLanguage("Chinese");
  EXPECT_EQ(room.localization().translate("Door"), u"一扇门");
}

TEST(Localization, BadContentIsAClearError) {
  struct Case {
    const char* section;
    const char* error;
  };
  const Case cases[] = {
      {R"({"languages": ["English", "Klingon"]})", "\"Klingon\" is not a game language"},
      {R"({"languages": ["English", "English"]})", "\"English\" is listed twice"},
      {R"({"languages": []})", "at least one language"},
      {R"({"languages": ["English"], "disabled": ["Chinese"]})",
       "disabled language \"Chinese\" is not offered"},
      {R"({"terms": {"Door": {"Klingon": "lojmIt"}}})",
       "\"Klingon\" is not a language of the game"},
      {R"({"terms": {"Door": {"English": 3}}})", "the English text must be a string"},
      {R"({"term": {}})", "unknown key \"term\" (did you mean terms? keys: languages, disabled, terms)"},
      {R"("missing.json")", "missing.json"},
  };
  for (const Case& c : cases) {
    // The section is pasted in as the value, so a case can be an object or, like "missing.json", a
    // file name. Only part of the message is compared.
    auto r = loadSceneText(std::string(R"({"localization": )") + c.section + "}", "room.json",
                           testkit::allTypes());
    ASSERT_FALSE(r) << c.section;
    EXPECT_NE(r.error().find(c.error), std::string::npos) << r.error();
  }
}

}  // namespace
}  // namespace adv
