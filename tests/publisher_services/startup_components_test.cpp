/*
 * Runs the opening scene's components against scripted publisher answers and checks what the
 * player and the log would see. opening() writes the scene as JSON, Opening loads it and steps it
 * frame by frame, and the bridge hands each request its next scripted answer at the start of a
 * later frame. The animators' states record which trigger was fired. Since requests and answers
 * fall in different frames, the number of frames run before each check is part of what is tested.
 */
#include <gtest/gtest.h>

#include "platform/animator/animator.h"
#include "platform/scene_files/scene_loader.h"
#include "platform/localization/localization.h"
#include "platform/log/log.h"
#include "platform/settings_store/player_prefs.h"
#include "platform/publisher_bridge/publisher_bridge.h"
#include "platform/text/utf.h"
#include "platform/ui/text.h"
#include "publisher_services/orb_login.h"
#include "publisher_services/out_sea.h"
#include "publisher_services/service_language.h"
#include "tests/support/loaded_scene.h"

namespace adv {
namespace {

using Lines = std::vector<std::string>;

// An opening scene: OrbInit and OrbLogin each with an animator whose state shows the
// trigger fired ("0" leads to Zero, "1" to One), OutSea, and the label and hint.
std::string opening(bool overseas = false, const std::string& language = "English",
                    bool signIn = false) {
  // Zero and One have no way out, so the state reached shows the first trigger that took effect,
  // and later triggers cannot hide it.
  auto animator = [] {
    return std::string(R"({"type": "Animator", "controller": {
      "parameters": {"0": {"trigger": false}, "1": {"trigger": false}},
      "states": [{"name": "Wait"}, {"name": "Zero"}, {"name": "One"}],
      "transitions": [{"from": "Wait", "to": "Zero", "conditions": [{"parameter": "0", "mode": "if"}]},
                      {"from": "Wait", "to": "One", "conditions": [{"parameter": "1", "mode": "if"}]}]}})");
  };
  // signIn enables either Orbinit or OrbLogin and disables the other, so the requests in a test
  // come from one of them. OutSea is there in both cases and reads the edition from the global set
  // here.
  return R"({"globals": {"海外版": {"bool": )" + std::string(overseas ? "true" : "false") +
         R"(}}, "localization": {"languages": [")" + language + R"("]}, "objects": [
    {"name": "Init", "components": [)" + animator() +
         R"(, {"type": "Orbinit", "animator": "/Init#Animator", "label": "/Label#Text", "enabled": )" +
         (signIn ? "false" : "true") + R"(}]},
    {"name": "Login", "components": [)" + animator() +
         R"(, {"type": "OrbLogin", "animator": "/Login#Animator", "label": "/Label#Text",
              "hint": "/Hint", "enabled": )" + (signIn ? "true" : "false") + R"(}]},
    {"name": "Intro", "components": [)" + animator() +
         R"(, {"type": "OutSea", "startAnimator": "/Intro#Animator"}]},
    {"name": "Label", "components": [{"type": "Text"}]},
    {"name": "Hint", "active": false}]})";
}

struct Opening {
  explicit Opening(PublisherAnswers answers, const std::string& json = opening())
      : services(std::move(answers)) {
    auto r = loadSceneText(json, "opening.json", testkit::allTypes());
    EXPECT_TRUE(r) << r.error();
    // A failed load is recorded as a test failure and leaves an empty scene, so that frames()
    // still has something to run.
    scene = r ? std::move(*r) : std::make_unique<Scene>();
  }
  // The counter lives on between calls: frames(1) followed by frames(2) runs frame 0 and then
  // frames 1 and 2, at 1/60 second each.
  void frames(int n) {
    for (int i = 0; i < n; ++i, ++next) scene->runFrame(next, next / 60.0, 1.0 / 60);
  }
  // The path must name an object with an Animator; neither lookup is checked for null.
  std::string state(const std::string& path) {
    return scene->findByPath(path)->getComponent<Animator>()->stateName();
  }
  std::string label() { return u8(scene->findByPath("/Label")->getComponent<Text>()->text()); }
  size_t sentOf(const std::string& method) {
    size_t n = 0;
    for (auto& c : services.bridge().sent()) n += c.method == method;
    return n;
  }

  // The order matters: the settings store and the bridge exist before the constructor loads the
  // scene, and members are destroyed in reverse, so the scene goes while both are still there.
  PlayerPrefsScope prefs;
  PublisherBridgeScope services;
  std::unique_ptr<Scene> scene;
  int64_t next = 0;
};

PublisherAnswers answers(std::string_view json) {
  auto a = parsePublisherAnswers(json, "answers.json");
  EXPECT_TRUE(a) << a.error();
  return a ? *a : PublisherAnswers{};
}

// The lines of the log without the wrapper's framed entries.
Lines plain(const CaptureSink& log) {
  // Drops every entry that names the wrapper, which leaves the components' own lines to compare in
  // order.
  Lines out;
  for (auto& t : log.texts())
    if (t.find("VantorSDKImpl") == std::string::npos) out.push_back(t);
  return out;
}

// No answer is scripted here, and the bridge then answers initSDK with success. Only after that
// success is the language sent.
TEST(OrbInit, SuccessPushesTheLanguageHidesTheLabelAndFiresZero) {
  ScopedLogCapture log;
  Opening o({}, opening(false, "Russian"));
  o.frames(1);
  // Frame 0 only sends the request; its answer cannot arrive before the start of a later frame.
  EXPECT_EQ(plain(*log), Lines{"init SDK start"});
  o.frames(2);
  EXPECT_EQ(plain(*log), (Lines{"init SDK start", "done? True", "init success",
                                "Find language Russian", "Set language RU"}));
  EXPECT_FALSE(o.scene->findByPath("/Label")->activeSelf());
  EXPECT_EQ(o.state("/Init"), "Zero");
  ASSERT_EQ(o.sentOf("setLanguage"), 1u);
  // The language is the last command sent, and it travels as the number of LangType::RU, 12, not
  // as the text "RU" that is logged.
  EXPECT_EQ(o.services.bridge().sent().back().arguments.at("langType"),
            PublisherArgument(int64_t{12}));
}

// Each initSDK call uses up one scripted answer. The first fails by its code and shows the fixed
// text instead of "offline"; the second has code 0 but success false, so its own message "busy" is
// shown; the third finds the script used up and succeeds.
TEST(OrbInit, RetriesAfterEachFailureShowingItsMessage) {
  ScopedLogCapture log;
  Opening o(answers(R"({"initSDK": [{"code": -1, "message": "offline"},
                                   {"code": 0, "content": {"success": false, "message": "busy"}}]})"));
  o.frames(2);  // the first answer comes at the start of frame 1
  EXPECT_EQ(o.label(), "Init SDK Fail");
  EXPECT_EQ(o.state("/Init"), "Wait");
  // One more frame is enough for the second answer, so the retry was already sent in the frame
  // that brought the first failure.
  o.frames(1);
  EXPECT_EQ(o.label(), "busy");
  o.frames(3);
  EXPECT_EQ(plain(*log), (Lines{"init SDK start", "done? False", "Init SDK Fail",
                                "init SDK restart", "init SDK start", "done? False", "busy",
                                "init SDK restart", "init SDK start", "done? True", "init success",
                                "Find language English", "Set language EN"}));
  // Two failures and one success make three requests, but the language goes out just once, after
  // the success.
  EXPECT_EQ(o.sentOf("initSDK"), 3u);
  EXPECT_EQ(o.sentOf("setLanguage"), 1u);
  EXPECT_EQ(o.state("/Init"), "Zero");
  EXPECT_EQ(o.label(), "busy") << "hidden, not cleared";
}

// The answer is held back for three frames and the object is destroyed after the first, so the
// answer falls due with its component gone. It must then log nothing and send no language.
TEST(OrbInit, GoneBeforeTheAnswerIsLeftAlone) {
  ScopedLogCapture log;
  Opening o(answers(R"({"initSDK": [{"code": 0, "content": {"success": true}, "frames": 3}]})"));
  o.frames(1);
  o.scene->findByPath("/Init")->destroy();
  // Runs frames 1 to 4, which goes past the moment the answer is due.
  o.frames(4);
  EXPECT_EQ(plain(*log), Lines{"init SDK start"});
  EXPECT_EQ(o.sentOf("setLanguage"), 0u);
}

// The match is exact, including case: "chinese" and "Chinese (Simplified)" are not known names and
// fall back to EN, as does an empty name.
TEST(ServiceLanguage, GameLanguagesMapToServiceCodes) {
  const std::pair<const char*, LangType> cases[] = {
      {"Chinese", LangType::ZH_CN},  {"Chinese (Traditional)", LangType::ZH_TW},
      {"Japanese", LangType::JP},    {"Russian", LangType::RU},
      {"Spanish", LangType::ES},     {"Portuguese", LangType::PT},
      {"English", LangType::EN},     {"Chinese (Simplified)", LangType::EN},
      {"French", LangType::EN},      {"chinese", LangType::EN},
      {"", LangType::EN}};
  for (auto& [name, code] : cases) EXPECT_EQ(serviceLanguageFor(name), code) << name;
}

// The three answers go, in order, to the automatic login and the two loginPindle() calls. The
// automatic failure fires "1" and leaves the hint hidden; the failure of a login the player chose
// shows the hint and puts the error's text in the label.
TEST(OrbLogin, AutomaticFailureFiresOneThenPlatformLoginShowsHintThenSucceeds) {
  ScopedLogCapture log;
  Opening o(answers(R"({"loginByType": [{"code": -1, "message": "no account"},
                                       {"code": 0, "content": {"error": {"code": 1004, "error_msg": "banned"}}},
                                       {"code": 0, "content": {"user": {"loginType": "Pindle"}}}]})"),
            opening(false, "English", true));
  OrbLogin& login = *o.scene->findByPath("/Login")->getComponent<OrbLogin>();
  // Frame 0 sends the automatic login and frame 1 brings its failure, with the animator moving on
  // in that same frame.
  o.frames(2);
  EXPECT_EQ(o.state("/Login"), "One");
  EXPECT_FALSE(o.scene->findByPath("/Hint")->activeSelf());
  login.loginPindle();
  o.frames(1);
  EXPECT_TRUE(o.scene->findByPath("/Hint")->activeSelf());
  EXPECT_EQ(o.label(), "banned");
  login.loginPindle();
  o.frames(1);
  EXPECT_EQ(o.state("/Login"), "One") << "a later success cannot leave One in this graph";
  EXPECT_EQ(plain(*log), (Lines{"auto login start", "Auto Login Error!! no account -1",
                          "pindle login start", "Login Error!! banned 1004",
                          "pindle login start", "login ! Pindle"}));
  // The automatic login asks for type "Default"; only the player's choice names a platform.
  EXPECT_EQ(o.services.bridge().sent()[0].arguments.at("loginType"),
            PublisherArgument(std::string("Default")));
  EXPECT_EQ(o.services.bridge().sent()[1].arguments.at("loginType"),
            PublisherArgument(std::string("Pindle")));
}

// Code 0 with neither a user nor an error still counts as a failed login, reported with code -1.
TEST(OrbLogin, SuccessWithoutAUserIsThatLoginsFailure) {
  ScopedLogCapture log;
  Opening o(answers(R"({"loginByType": [{"code": 0, "content": {}}]})"),
            opening(false, "English", true));
  o.frames(2);
  EXPECT_EQ(o.state("/Login"), "One");
  EXPECT_NE(std::find(log->texts().begin(), log->texts().end(),
                      "Auto Login Error!! Login gave no user -1"),
            log->texts().end());
}

TEST(OutSea, EditionPicksTheOpeningTrigger) {
  for (bool overseas : {true, false}) {
    Opening o({}, opening(overseas));
    OutSea& out = *o.scene->findByPath("/Intro")->getComponent<OutSea>();
    // Even the overseas edition starts out with "1"; the trigger follows the edition only once the
    // component has run. That is why a frame passes before playAnimate().
    EXPECT_EQ(out.startTrigger(), "1") << "before it first runs";
    o.frames(1);
    out.playAnimate();
    o.frames(1);
    EXPECT_EQ(o.state("/Intro"), overseas ? "Zero" : "One");
  }
}

}  // namespace
}  // namespace adv
