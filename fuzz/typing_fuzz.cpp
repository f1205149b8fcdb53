// The typewriter's typing steps of any UTF-16 text (two input bytes a code unit): each step
// starts inside the text, and the steps are those that the regular-expression reference finds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/widgets/typing_tokens_reference.h"
#include "widgets/typing_tokens.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace adv;
  std::u16string text(size / 2, u'\0');
  std::memcpy(text.data(), data, text.size() * 2);

  std::vector<TypingStep> steps;
  typingSteps(text, steps);
  std::vector<std::u16string> typed;
  for (const TypingStep& step : steps) {
    if (step.unitStart >= text.size() || step.tagged() != (step.closeStart != TypingStep::kNoTag) ||
        (step.tagged() && (step.openStart >= text.size() || step.closeStart >= text.size())))
      std::abort();
    appendStep(typed.emplace_back(), text, step);
    (void)isLineBreakStep(text, step);
  }
  if (typed != referenceTypingTokens(text)) std::abort();
  return 0;
}
