/*
 * Checks the wrapper around the publisher's services from both ends: the commands it puts on the
 * bridge, and the callbacks it makes from the answers that come back. A PublisherBridgeScope holds
 * the scripted answers and records what is sent, and nothing is answered until deliverDue() is
 * called. The wrapper's instance belongs to the current bridge, so each scope starts afresh. The
 * log is compared as well, since it shows the answer's code and message.
 */
#include "publisher_services/vantor_sdk.h"

#include <gtest/gtest.h>

#include "platform/log/log.h"

namespace adv {
namespace {

// The frame that Log() puts round a message. Most tests compare whole entries, so the line breaks
// count as much as the words.
std::string ruled(const std::string& msg) {
  return "\n------------------ VantorSDKImpl 打印信息 ------------------\n" + msg + "\n\n";
}

// Scripts a single answer for one method, enough for a test that makes one call.
PublisherAnswers answering(const std::string& method, PublisherAnswer a) {
  PublisherAnswers answers;
  answers.byMethod[method].push_back(std::move(a));
  return answers;
}

// Neither asking for the instance again nor using a static command registers the services a second
// time, so the count stays at two.
TEST(VantorSDK, OneInstanceRegistersBothServicesOnceInOrder) {
  PublisherBridgeScope services;
  VantorSDKImpl& first = VantorSDKImpl::GetInstance();
  VantorSDKImpl& second = VantorSDKImpl::GetInstance();
  VantorSDK::SetLanguage(LangType::EN);
  EXPECT_EQ(&first, &second);
  ASSERT_EQ(services.bridge().registrations().size(), 2u);
  EXPECT_EQ(services.bridge().registrations()[0].serviceClass, VantorSDKImpl::kCoreServiceClass);
  EXPECT_EQ(services.bridge().registrations()[1].serviceClass, VantorSDKImpl::kLoginServiceClass);

  // A new bridge (a new run) gets its own instance, registered with it.
  PublisherBridgeScope next;
  // The earlier scope is still alive here, yet the new bridge gets both registrations, so the
  // instance follows the newest bridge.
  EXPECT_EQ(VantorSDKImpl::GetInstance().GetLoginTypeString(LoginType::Guest), "Guest");
  EXPECT_EQ(next.bridge().registrations().size(), 2u);
}

// The callbacks are left empty and no answer is delivered, so this looks only at the sending side.
TEST(VantorSDK, SendsTheCommandsWithTheirArgumentsAndFlags) {
  PublisherBridgeScope services;
  ScopedLogCapture log;
  VantorSDK::InitSDK({});
  VantorSDK::LoginByType(LoginType::Guest, {}, {});
  // The number 7 is cast in to show that an odd login type is sent as "Default".
  VantorSDK::LoginByType(static_cast<LoginType>(7), {}, {});
  VantorSDK::SetLanguage(LangType::RU);

  const auto& sent = services.bridge().sent();
  ASSERT_EQ(sent.size(), 4u);
  struct Want {
    const char* service;
    const char* method;
    bool answer, oneTime;
  };
  const Want want[] = {{"VantorCoreService", "initSDK", true, false},
                       {"VantorLoginService", "loginByType", true, false},
                       {"VantorLoginService", "loginByType", true, false},
                       {"VantorCoreService", "setLanguage", false, true}};
  // The size assertion above ends the test if fewer commands were sent, so these indexes stay in
  // range.
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(sent[i].service, want[i].service);
    EXPECT_EQ(sent[i].method, want[i].method);
    EXPECT_EQ(sent[i].answerWanted, want[i].answer);
    EXPECT_EQ(sent[i].oneTime, want[i].oneTime);
  }
  EXPECT_TRUE(sent[0].arguments.empty());
  EXPECT_EQ(sent[1].arguments.at("loginType"), PublisherArgument(std::string("Guest")));
  EXPECT_EQ(sent[2].arguments.at("loginType"), PublisherArgument(std::string("Default")));
  EXPECT_EQ(sent[3].arguments.at("langType"), PublisherArgument(int64_t{12}));
  // Only SetLanguage logs while sending; the init and login entries are written when their answers
  // arrive.
  EXPECT_EQ(log->texts(), std::vector<std::string>{ruled("SetLanguage langType: RU")});
  // Four commands were sent, and the init and the two logins are the three still waiting.
  EXPECT_EQ(services.bridge().pending(), 3u) << "setLanguage asks for no answer";
}

TEST(VantorSDK, LogFormsFrameTheMessageBetweenRulers) {
  ScopedLogCapture log;
  VantorSDKImpl::Log("a");
  VantorSDKImpl::LogError("b");
  ASSERT_EQ(log->entries.size(), 2u);
  EXPECT_EQ(log->entries[0].level, LogLevel::Normal);
  EXPECT_EQ(log->entries[0].text, ruled("a"));
  EXPECT_EQ(log->entries[1].level, LogLevel::Error);
  EXPECT_EQ(log->entries[1].text,
            "\n------------------ VantorSDKImpl 报错 ------------------\nb\n\n");
}

// The answer's code is looked at first: with -1 the call fails even though the content says
// success. Content that is not a JSON object gives the same fixed text. A readable object supplies
// its own message, empty if it has none; a missing "success" counts as false, and the text "true"
// counts as true.
TEST(VantorSDK, InitAnswersBecomeTheCallbacksFlagAndMessage) {
  struct Case {
    const char* what;
    PublisherAnswer answer;
    bool success;
    std::string message;
  };
  const Case cases[] = {
      {"error code", {-1, "offline", R"({"success":true,"message":"x"})"}, false, "Init SDK Fail"},
      {"empty content", {0, "", ""}, false, "Init SDK Fail"},
      {"content not an object", {0, "", "[1,2]"}, false, "Init SDK Fail"},
      {"content not JSON", {0, "", "ok"}, false, "Init SDK Fail"},
      {"no success key", {0, "", R"({"message":"later"})"}, false, "later"},
      {"services refuse", {0, "", R"({"success":false,"message":"busy"})"}, false, "busy"},
      {"success", {0, "", R"({"success":true,"message":"ready"})"}, true, "ready"},
      {"success as text", {0, "", R"({"success":"true"})"}, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PublisherBridgeScope services(answering("initSDK", c.answer));
    ScopedLogCapture log;
    // Collects every call instead of keeping the last, so a callback that ran twice would show as
    // two entries.
    std::vector<std::pair<bool, std::string>> got;
    VantorSDK::InitSDK([&](bool ok, const std::string& msg) { got.emplace_back(ok, msg); });
    EXPECT_TRUE(got.empty()) << "never answered inside the call";
    services.bridge().deliverDue();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], std::make_pair(c.success, c.message));
    ASSERT_EQ(log->texts().size(), 1u);
    // Only the code and the message: the content may carry credentials under any name.
    EXPECT_NE(log->texts()[0].find("\n初始化结果 result: " + std::to_string(c.answer.code) + " " +
                                   c.answer.message + "\n"),
              std::string::npos)
        << log->texts()[0];
  }
}

// What one login led to. Lists show how often each callback ran, and the optional inside users
// tells a callback without a user from no callback at all.
struct LoginOutcome {
  std::vector<std::optional<VantorUser>> users;
  std::vector<VantorError> errors;
  std::vector<std::string> log;
};

// The callbacks write into out by reference, so the answer is delivered before this returns. The
// log is copied out too, because the capture ends with the function.
LoginOutcome login(PublisherAnswer answer) {
  PublisherBridgeScope services(answering("loginByType", std::move(answer)));
  ScopedLogCapture log;
  LoginOutcome out;
  VantorSDK::LoginByType(
      LoginType::Default, [&](const std::optional<VantorUser>& u) { out.users.push_back(u); },
      [&](const VantorError& e) { out.errors.push_back(e); });
  services.bridge().deliverDue();
  out.log = log->texts();
  return out;
}

// An answer with empty content passes on its own code and message, even code 0. Unreadable content
// becomes -1 with a fixed text. An error map supplies both fields: the text "1004" is read as a
// number, a missing code is 0 and a missing message stays absent. When a user and an error come
// together, the error wins.
TEST(VantorSDK, LoginFailuresReachTheErrorCallback) {
  struct Case {
    const char* what;
    PublisherAnswer answer;
    int code;
    std::optional<std::string> message;
  };
  const Case cases[] = {
      {"error code", {-1, "cancelled", ""}, -1, "cancelled"},
      {"empty content", {0, "odd", ""}, 0, "odd"},
      {"content not JSON", {0, "", "{user"}, -1, "Login result unreadable"},
      {"error map", {0, "", R"({"error":{"code":"1004","error_msg":"banned"}})"}, 1004, "banned"},
      {"error map without fields", {0, "", R"({"error":{}})"}, 0, std::nullopt},
      {"user and error", {0, "", R"({"user":{"name":"A"},"error":{"code":5,"error_msg":"both"}})"},
       5, "both"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoginOutcome out = login(c.answer);
    EXPECT_TRUE(out.users.empty());
    ASSERT_EQ(out.errors.size(), 1u);
    EXPECT_EQ(out.errors[0].code, c.code);
    EXPECT_EQ(out.errors[0].error_msg, c.message);
    // The log has the outer code and message, not those of the error map: the "banned" row logs
    // code 0 and an empty message.
    EXPECT_EQ(out.log, std::vector<std::string>{ruled("LoginByType方法结果: " +
                                                      std::to_string(c.answer.code) + " " +
                                                      c.answer.message)});
  }
}

TEST(VantorSDK, LoginSuccessBuildsTheUser) {
  // The two raw strings join into one JSON text.
  LoginOutcome out = login({0, "ok",
                            R"({"user":{"userId":"u1","name":"Ann","loginType":"Pindle","sub":7,)"
                            R"("boundAccounts":["mail",3],"token":{"tokenType":"mac"}}})"});
  ASSERT_TRUE(out.errors.empty());
  ASSERT_EQ(out.users.size(), 1u);
  const VantorUser& u = *out.users[0];
  EXPECT_EQ(u.userId, "u1");
  EXPECT_EQ(u.sub, "7") << "text read from the value's text form";
  EXPECT_EQ(u.avatar, std::nullopt);
  // List entries are turned to text as well, so the number 3 becomes "3".
  EXPECT_EQ(u.boundAccounts, (std::vector<std::string>{"mail", "3"}));
  EXPECT_EQ(u.token.tokenType, "mac");
  // A field missing from a token that is there is absent, not an empty string.
  EXPECT_EQ(u.token.macKey, std::nullopt);

  // Without "token" the user still has one, with every field absent; without
  // "boundAccounts" the list is empty.
  LoginOutcome bare = login({0, "", R"({"user":{"name":"Bo"}})"});
  ASSERT_EQ(bare.users.size(), 1u);
  // One field with a value is enough to make the whole expression true, so this covers all four.
  EXPECT_FALSE(bare.users[0]->token.kid || bare.users[0]->token.tokenType ||
               bare.users[0]->token.macKey || bare.users[0]->token.macAlgorithm);
  EXPECT_TRUE(bare.users[0]->boundAccounts.empty());

  // Neither "user" nor "error": the callback, with no user.
  LoginOutcome empty = login({0, "", "{}"});
  // Here the wrapper reports success without a user; it is OrbLogin that turns this into a
  // failure.
  ASSERT_EQ(empty.users.size(), 1u);
  EXPECT_FALSE(empty.users[0].has_value());
}

// Quotes inside the message are escaped, and an absent message is written as null, not as empty
// text. The code is 0 when none is given.
TEST(VantorSDK, ErrorRecordWritesItsJson) {
  EXPECT_EQ(VantorError(-1, "no \"net\"").ToJSON(), R"({"code":-1,"error_msg":"no \"net\""})");
  EXPECT_EQ(VantorError(std::nullopt).ToJSON(), R"({"code":0,"error_msg":null})");
}

}  // namespace
}  // namespace adv
