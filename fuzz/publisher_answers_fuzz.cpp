// A publisher answers file: read, then answering the game's start-up requests.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/sign_in_run.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace adv;
  auto answers = parsePublisherAnswers(std::string_view(reinterpret_cast<const char*>(data), size),
                                       "fuzzed.answers.json");
  if (answers) fuzz::runSignIn(std::move(*answers));
  return 0;
}
