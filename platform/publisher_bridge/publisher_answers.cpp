#include "platform/publisher_bridge/publisher_answers.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "platform/scene_files/json_keys.h"
#include "platform/scene_files/json_text.h"
#include "platform/core/nearest_name.h"

namespace adv {
namespace {

constexpr int64_t kMaxAnswerFrames = 1'000'000;

// The methods of the native services: a script for any other name would never be used.
const std::string kMethods[] = {"initSDK", "loginByType", "setLanguage"};

Result<PublisherAnswer> readAnswer(const nlohmann::json& j, const std::string& where) {
  if (!j.is_object()) return fail(where + ": expected an object, got " + std::string(jsonKindName(j)));
  if (auto r = checkKeys(j, {.known = {"code", "message", "content", "frames"}}); !r)
    return fail(where + ": " + r.error());
  PublisherAnswer a;
  for (auto& [key, v] : j.items()) {
    const std::string at = where + "." + key;
    if (key == "code") {
      if (!v.is_number_integer() || v.get<int64_t>() < std::numeric_limits<int>::min() ||
          v.get<int64_t>() > std::numeric_limits<int>::max())
        return fail(at + ": expected a whole number (0 success, -1 error)");
      a.code = v.get<int>();
    } else if (key == "message") {
      if (!v.is_string()) return fail(at + ": expected a string");
      a.message = v.get<std::string>();
    } else if (key == "content") {
      // A string is the content text as it is (so a script can send text that is not
      // JSON); any other value is sent as its JSON text.
      a.content = v.is_string() ? v.get<std::string>() : writeJson(v, -1);
    } else if (key == "frames") {
      if (!v.is_number_integer() || v.get<int64_t>() < 1 || v.get<int64_t>() > kMaxAnswerFrames)
        return fail(at + ": expected a whole number of frames from 1 to " +
                    std::to_string(kMaxAnswerFrames));
      a.frames = v.get<int>();
    }
  }
  return a;
}

// The answers of a parsed file.
Result<PublisherAnswers> answersOf(const nlohmann::json& parsed, const std::string& file) {
  if (!parsed.is_object())
    return fail(file + ": expected an object of method names, got " +
                std::string(jsonKindName(parsed)));
  PublisherAnswers answers;
  for (auto& [method, list] : parsed.items()) {
    if (std::find(std::begin(kMethods), std::end(kMethods), method) == std::end(kMethods))
      return fail(file + ": \"" + readableText(method) +
                  "\": not a method of the account services" +
                  nameHint(method, kMethods, "methods"));
    if (!list.is_array())
      return fail(file + ": " + method + ": expected a list of answers, got " +
                  std::string(jsonKindName(list)));
    auto& out = answers.byMethod[method];
    for (size_t i = 0; i < list.size(); ++i) {
      auto a = readAnswer(list[i], file + ": " + method + "[" + std::to_string(i) + "]");
      if (!a) return fail(a.error());
      out.push_back(std::move(*a));
    }
  }
  return answers;
}

}  // namespace

Result<PublisherAnswers> parsePublisherAnswers(std::string_view text, std::string_view fileName) {
  auto parsed = parseJson(text, fileName);
  if (!parsed) return fail(parsed.error());
  return answersOf(*parsed, std::string(fileName));
}

Result<PublisherAnswers> readPublisherAnswers(const std::string& path) {
  auto parsed = readJsonFile(path);  // a folder, a missing file, a file too large: one message
  if (!parsed) return fail(parsed.error());
  return answersOf(*parsed, path);
}

PublisherAnswer healthyAnswer(std::string_view method) {
  PublisherAnswer a;
  if (method == "initSDK") {
    a.content = R"({"success":true,"message":"init success"})";
  } else if (method == "loginByType") {
    a.content =
        R"({"user":{"userId":"guest-0001","sub":"guest-0001","name":"Guest","loginType":"Guest",)"
        R"("avatar":"","nickName":"Guest","boundAccounts":[],)"
        R"("token":{"kid":"guest-kid","tokenType":"mac","macKey":"guest-mac-key","macAlgorithm":"hmac-sha-256"}}})";
  }
  return a;
}

}  // namespace adv
