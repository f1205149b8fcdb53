#pragma once
// The stand-in native services' script: per method name, the answers to give, in order.
// When a method's script is used up (or has none) the services answer as a healthy device:
// "initSDK" succeeds, "loginByType" signs in a guest, anything else succeeds with empty
// content. The file's form is described in docs/publisher-answers.md.
#include <map>
#include <string>
#include <vector>

#include "platform/core/result.h"

namespace adv {

struct PublisherAnswer {
  int code = 0;
  std::string message;
  std::string content;
  int frames = 1;  // the answer comes this many frames after the command
};

struct PublisherAnswers {
  std::map<std::string, std::vector<PublisherAnswer>, std::less<>> byMethod;
};

// Reads an answers file; an error names the file and what is wrong.
Result<PublisherAnswers> readPublisherAnswers(const std::string& path);
// The same from JSON text (`fileName` names it in errors).
Result<PublisherAnswers> parsePublisherAnswers(std::string_view text, std::string_view fileName);

// What a healthy device answers to `method`.
PublisherAnswer healthyAnswer(std::string_view method);

}  // namespace adv
