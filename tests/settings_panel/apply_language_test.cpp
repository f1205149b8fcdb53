/*
 * Starts a scene holding one ApplyLanguage component under a simulated device locale, then checks
 * the log and the stored "Loc Language". On a start with nothing stored, the device's language is
 * only logged, while the scene's default is what gets stored. Once a language is stored, later
 * starts stay silent and use it. Tests play several starts in a row by building new scenes within
 * one PlayerPrefsScope.
 */
#include "settings_panel/apply_language.h"

#include "platform/device/device_locale.h"
#include "platform/log/log.h"
#include "tests/settings_panel/settings_scene_kit.h"

namespace adv {
namespace {

using testkit::SettingsScene;

// The extra fields land directly after the type, so a non-empty string has to begin with a comma.
std::string bootScene(const std::string& fields = "") {
  return R"({"objects": [{"name": "Boot", "components": [{"type": "ApplyLanguage")" + fields +
         "}]}]}";
}

// The caller must hold the PlayerPrefsScope; this counts as a first start only while that store
// has no language.
std::vector<std::string> firstStart(const std::string& locale, const std::string& fields = "") {
  DeviceLocaleScope device(locale);
  ScopedLogCapture log;
  SettingsScene boot(bootScene(fields));
  boot.step(1);
  return log->texts();
}

TEST(ApplyLanguage, FirstStartLogsTheDeviceLanguageAndStoresTheDefault) {
  struct Case {
    const char* locale;
    const char* name;
    const char* member;
  };
  // Name and member differ only for "tlh": it has a display name, Klingon, but its member is
  // Unknown. Both Chinese regions give plain Chinese.
  const Case cases[] = {{"en-GB", "English", "English"},       {"zh-CN", "Chinese", "Chinese"},
                        {"zh-TW", "Chinese", "Chinese"},       {"ja-JP", "Japanese", "Japanese"},
                        {"ru-RU", "Russian", "Russian"},       {"es-MX", "Spanish", "Spanish"},
                        {"pt-BR", "Portuguese", "Portuguese"}, {"tlh", "Klingon", "Unknown"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    // A new store for each locale, since the "English" stored by one case would silence the next.
    PlayerPrefsScope store;
    EXPECT_EQ(
        firstStart(c.locale),
        (std::vector<std::string>{"init language key", std::string("systemLanguage:") + c.name,
                                  std::string("sys language ") + c.member}));
    EXPECT_EQ(playerPrefs().getString("Loc Language"), "English");
  }
}

TEST(ApplyLanguage, AStoredLanguageMeansNothingHappens) {
  PlayerPrefsScope store;
  firstStart("ja-JP", R"(, "defaultLanguage": "Chinese")");
  EXPECT_EQ(playerPrefs().getString("Loc Language"), "Chinese")
      << "the scene's default, not the device's";
  (void)playerPrefs().setString("Loc Language", "Russian");  // the player chose later

  // Opened after the first start, so that its three lines are not counted here.
  ScopedLogCapture log;
  SettingsScene second(bootScene());
  second.step(2);
  EXPECT_TRUE(log->entries.empty());
  EXPECT_EQ(second.localization().currentLanguage(), "Russian");
}

TEST(ApplyLanguage, AnUnsupportedDefaultStoresNothingAndTriesAgainNextStart) {
  PlayerPrefsScope store;
  firstStart("en-US", R"(, "defaultLanguage": "Klingon")");
  EXPECT_FALSE(playerPrefs().hasKey("Loc Language"));
  // The log appears again because the refused default left the store empty, making this a first
  // start too.
  EXPECT_EQ(firstStart("en-US").front(), "init language key");
  EXPECT_EQ(playerPrefs().getString("Loc Language"), "English");
}

}  // namespace
}  // namespace adv
