#pragma once
// Drives the game's client of the account services over a bridge that answers as `answers`
// script: initialise, sign in, set the language, and a few frames for the answers to come.
#include <utility>

#include "platform/publisher_bridge/publisher_answers.h"
#include "platform/publisher_bridge/publisher_bridge.h"
#include "publisher_services/vantor_sdk.h"

namespace adv::fuzz {

inline void runSignIn(PublisherAnswers answers) {
  PublisherBridgeScope services(std::move(answers));
  VantorSDK::InitSDK([](bool, const std::string&) {});
  VantorSDK::LoginByType(
      LoginType::Pindle, [](const std::optional<VantorUser>&) {}, [](const VantorError&) {});
  VantorSDK::SetLanguage(LangType::EN);
  for (int frame = 0; frame < 6; ++frame) services.bridge().deliverDue();
}

}  // namespace adv::fuzz
