// The content of a publisher services' result: the answer to initialising and to signing in,
// read by the records it fills, and written to the log with the credentials hidden.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/sign_in_run.h"
#include "publisher_services/vantor_types.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace adv;
  std::string content(reinterpret_cast<const char*>(data), size);
  PublisherAnswers answers;
  for (const char* method : {"initSDK", "loginByType", "setLanguage"})
    answers.byMethod[method].push_back({0, "", content, 1});
  fuzz::runSignIn(std::move(answers));

  VantorUserWrapper wrapper(content);
  (void)VantorError(JsonMap::parse(content)).ToJSON();
  (void)PublisherResult{0, "", content}.json({"macKey", "kid"});
  return 0;
}
