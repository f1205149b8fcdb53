// A publisher answers file: read, then answering a sign-in session.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/publisher_session.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace adv;
  auto answers = parsePublisherAnswers(
      std::string_view(reinterpret_cast<const char*>(data), size), "fuzzed.answers.json");
  if (answers) fuzz::runPublisherSession(std::move(*answers));
  return 0;
}
