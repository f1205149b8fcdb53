/*
 * Drives a bridge that takes commands for publisher services and answers them later, the answers
 * coming from a JSON script. parsePublisherAnswers checks the script and the bridge draws on it as
 * commands are sent; each call of deliverDue then stands for one frame and runs the handlers that
 * are due. No handler runs inside send, so a test sees nothing until it calls deliverDue. The last
 * test covers JsonMap, the lenient reader of JSON objects.
 */
#include "platform/publisher_bridge/publisher_bridge.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/log/log.h"
#include "platform/publisher_bridge/json_map.h"

namespace adv {
namespace {

// A script that fails to parse is reported as a test failure and replaced by empty answers, so the
// test runs on instead of reading a missing value.
PublisherAnswers script(std::string_view json) {
  auto a = parsePublisherAnswers(json, "answers.json");
  EXPECT_TRUE(a) << a.error();
  return a ? *a : PublisherAnswers{};
}

PublisherCommand command(std::string method, bool answerWanted = true) {
  return {"Core", std::move(method), {}, answerWanted, false};
}

TEST(PublisherBridge, AnswersComeInLaterFramesInScriptOrderThenHealthy) {
  // Answers are dealt out in the order of sending, but each waits its own number of frames,
  // counted from its send. One without "frames" waits a single frame.
  PublisherBridge bridge(script(R"({"initSDK": [
      {"code": -1, "message": "down", "frames": 3},
      {"code": 0, "content": {"success": true}}]})"));
  // Commands address the service as "Core", the last part of the name registered here.
  bridge.registerService("a.b.Core", "a.b.impl.CoreImpl");
  std::vector<std::string> got;
  auto record = [&](const PublisherResult& r) { got.push_back(r.json()); };
  bridge.send(command("initSDK"), record);  // due after 3 frames
  bridge.send(command("initSDK"), record);  // after 1
  bridge.send(command("initSDK"), record);  // script used up: healthy, after 1
  // No answer is wanted, so this command adds nothing to `got`, yet it counts among the four sent.
  bridge.send(command("setLanguage", false), record);
  EXPECT_TRUE(got.empty());
  bridge.deliverDue();
  // The second and third commands overtake the first, which has two frames still to wait. Content
  // travels as JSON text inside a string, hence the escaped quotes.
  EXPECT_EQ(got, (std::vector<std::string>{
                     R"({"code":0,"message":"","content":"{\"success\":true}"})",
                     R"({"code":0,"message":"","content":"{\"success\":true,\"message\":\"init success\"}"})"}));
  bridge.deliverDue();
  EXPECT_EQ(got.size(), 2u);
  bridge.deliverDue();
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[2], R"({"code":-1,"message":"down","content":""})");
  EXPECT_EQ(bridge.pending(), 0u);
  EXPECT_EQ(bridge.sent().size(), 4u);
}

TEST(PublisherBridge, HandlersRunOutsideTheirSendAndAFailingOneStopsNoOther) {
  PublisherBridge bridge;
  bridge.registerService("Core", "CoreImpl");
  EXPECT_FALSE(bridge.registerService("Core", "CoreImpl")) << "registered once";
  int answers = 0;
  // The handler passes itself on, so it needs a named type and a name to capture. Being captured
  // by reference, it has to outlive the deliveries.
  std::function<void(const PublisherResult&)> again = [&](const PublisherResult&) {
    ++answers;
    bridge.send(command("initSDK"), again);  // answered a frame later, not now
  };
  // The failing handler is queued first, so the count below shows that delivery went on after the
  // exception.
  bridge.send(command("initSDK"), [](const PublisherResult&) { throw std::runtime_error("boom"); });
  bridge.send(command("initSDK"), again);
  ScopedLogCapture log;
  bridge.deliverDue();
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(log->texts(), std::vector<std::string>{"error: Publisher result handler failed: boom"});
  // This delivers what the handler sent during the call before. Had that been answered at once,
  // the first count would have passed 1.
  bridge.deliverDue();
  EXPECT_EQ(answers, 2);
}

TEST(PublisherBridge, UnregisteredServiceIsAnsweredWithAnError) {
  PublisherBridge bridge;
  PublisherResult got;
  // Sending to an unknown service does not fail by itself; the error reaches the handler with the
  // next delivery, as other answers do.
  bridge.send(command("initSDK"), [&](const PublisherResult& r) { got = r; });
  bridge.deliverDue();
  EXPECT_EQ(got.code, kPublisherError);
  EXPECT_EQ(got.message, "service Core is not registered");
}

TEST(PublisherBridge, LogTextHidesChosenKeysAtAnyDepth) {
  PublisherResult r{0, "m", R"({"user":{"token":{"macKey":"K","kid":"I","tokenType":"mac"}}})"};
  // The content is parsed, masked and written out again, so its keys come back sorted: kid now
  // stands before macKey. Keys that were not asked for, such as tokenType, keep their values.
  EXPECT_EQ(r.json({"macKey", "kid"}),
            R"({"code":0,"message":"m","content":"{\"user\":{\"token\":{\"kid\":\"***\",\"macKey\":\"***\",\"tokenType\":\"mac\"}}}"})");
  PublisherResult text{0, "", "macKey=K"};
  EXPECT_EQ(text.json({"macKey"}), R"({"code":0,"message":"","content":"***"})")
      << "content that is not JSON cannot be searched, so none of it is shown";
}

TEST(PublisherAnswers, MalformedScriptsNameWhatIsWrong) {
  struct Case {
    const char* json;
    const char* error;
  };
  // Messages lead from the file to the method, the index of the answer and the key, as in
  // initSDK[0].code. They are compared whole, so a change of wording in the parser needs the same
  // change here.
  const Case cases[] = {
      {"[]", "a.json: expected an object of method names, got array"},
      {R"({"initSDK": {}})", "a.json: initSDK: expected a list of answers, got object"},
      {R"({"initSDK": [3]})", "a.json: initSDK[0]: expected an object, got int"},
      {R"({"initSDK": [{"code": 1.5}]})",
       "a.json: initSDK[0].code: expected a whole number (0 success, -1 error)"},
      {R"({"initSDK": [{"frames": 0}]})",
       "a.json: initSDK[0].frames: expected a whole number of frames from 1 to 1000000"},
      {R"({"initSDK": [{"message": 1}]})", "a.json: initSDK[0].message: expected a string"},
      {R"({"initSDK": [{"answer": 1}]})",
       "a.json: initSDK[0]: unknown key \"answer\" (keys: code, message, content, frames)"},
      // A script for a method the services do not have would never be used.
      {R"({"initSDk": [{"code": -1, "message": "typo"}]})",
       "a.json: \"initSDk\": not a method of the account services (did you mean initSDK? "
       "methods: initSDK, loginByType, setLanguage)"},
      {R"({"logout": []})",
       "a.json: \"logout\": not a method of the account services (methods: initSDK, "
       "loginByType, setLanguage)"},
      // A parse error shows a byte that is not UTF-8 as an escape, never raw.
      {"{\"initSDK\": [{\"message\": \"\xff\"}]}",
       "a.json:1:27: syntax error while parsing value - invalid string: ill-formed UTF-8 byte; "
       "last read: '\"\\xFF'"},
  };
  for (const Case& c : cases) {
    auto r = parsePublisherAnswers(c.json, "a.json");
    ASSERT_FALSE(r) << c.json;
    EXPECT_EQ(r.error(), c.error);
  }
}

TEST(JsonMap, TypedReadsGiveTheEmptyValueForAbsentKeys) {
  auto map = JsonMap::parse(
      R"({"n": "12", "m": 7, "f": 1.5, "b": true, "bt": "True", "t": "x", "o": {"k": 1},
          "l": [1, "a"], "z": null})");
  ASSERT_TRUE(map);
  EXPECT_EQ(map->integer("n"), 12);
  EXPECT_EQ(map->integer("m"), 7);
  // A fraction is not cut down to 1; it counts as no integer and gives 0, just like text that is
  // no number.
  EXPECT_EQ(map->integer("f"), 0);
  EXPECT_EQ(map->integer("t"), 0);
  EXPECT_EQ(map->integer("absent"), 0);
  EXPECT_TRUE(map->boolean("b"));
  EXPECT_TRUE(map->boolean("bt"));
  EXPECT_FALSE(map->boolean("t"));
  EXPECT_EQ(map->text("m"), "7");
  // A null reads as if the key were absent, while the number above is given as its text.
  EXPECT_EQ(map->text("z"), std::nullopt);
  EXPECT_EQ(map->map("o")->integer("k"), 1);
  EXPECT_FALSE(map->map("t"));
  EXPECT_EQ(map->list("l")->size(), 2u);
  EXPECT_FALSE(map->list("o"));
  // Valid JSON is not enough: the outermost value has to be an object.
  EXPECT_FALSE(JsonMap::parse("[1]"));
  EXPECT_FALSE(JsonMap::parse("not json"));
}

}  // namespace
}  // namespace adv
