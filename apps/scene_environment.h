#pragma once
// The process-wide services a headless scene runs with, installed for a scope: the account
// services' answers, the player's settings, the device locale, the content and data
// folders, the seed of the engine's random numbers and the system pointer. Each scope starts
// and ends as a new process would.
#include <memory>
#include <string>

#include "platform/device/device_locale.h"
#include "platform/settings_store/player_prefs.h"
#include "platform/publisher_bridge/publisher_bridge.h"

namespace adv {

struct SceneEnvironmentOptions {
  std::string scene;  // its folder is the content folder
  std::string data;   // absolute read-only data folder, "" for none
  uint64_t seed = 0;
  std::string deviceLocale;  // canonical language tag, "" for the machine's locale
};

class SceneEnvironment {
 public:
  SceneEnvironment(const SceneEnvironmentOptions& options, PublisherAnswers answers,
                   std::unique_ptr<PlayerPrefs> prefs);
  ~SceneEnvironment();
  SceneEnvironment(const SceneEnvironment&) = delete;
  SceneEnvironment& operator=(const SceneEnvironment&) = delete;

 private:
  PublisherBridgeScope services_;
  PlayerPrefsScope prefs_;
  DeviceLocaleScope locale_;
};

}  // namespace adv
