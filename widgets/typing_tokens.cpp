#include "widgets/typing_tokens.h"

namespace adv {
namespace {

constexpr char16_t kLineFeed = u'\n';

bool isAngle(char16_t c) { return c == u'<' || c == u'>'; }

// The first position at or after `from` holding "<" or ">" (or the end).
size_t nextAngle(std::u16string_view text, size_t from) {
  while (from < text.size() && !isAngle(text[from])) ++from;
  return from;
}

// A tag starting at `at`: `head` (the "<" or "</" that opens it), at least one unit that
// is neither "<" nor ">", then ">". Returns the position just past it, or 0 for none.
size_t tagEnd(std::u16string_view text, size_t at, std::u16string_view head) {
  if (text.substr(at, head.size()) != head) return 0;
  size_t name = at + head.size();
  size_t close = nextAngle(text, name);
  if (close == name || close >= text.size() || text[close] != u'>') return 0;
  return close + 1;
}

bool escapeAt(std::u16string_view text, size_t at) {
  return at + 1 < text.size() && text[at] == kLineBreakEscape[0] && text[at + 1] == kLineBreakEscape[1];
}

uint32_t u32(size_t n) { return static_cast<uint32_t>(n); }

}  // namespace

void typingSteps(std::u16string_view text, std::vector<TypingStep>& out) {
  out.clear();
  size_t i = 0;
  while (i < text.size()) {
    // A tagged run: an opening tag, content without "<" or ">", then "</" starting the
    // closing tag.
    if (size_t contentStart = tagEnd(text, i, u"<")) {
      size_t contentEnd = nextAngle(text, contentStart);
      if (size_t runEnd = tagEnd(text, contentEnd, u"</")) {
        TypingStep tagged;
        tagged.openStart = u32(i);
        tagged.openLength = u32(contentStart - i);
        tagged.closeStart = u32(contentEnd);
        tagged.closeLength = u32(runEnd - contentEnd);
        for (size_t k = contentStart; k < contentEnd;) {
          if (escapeAt(text, k) && k + 1 < contentEnd) {
            out.push_back({0, 0, u32(k), 2, 0, 0});
            k += 2;
            continue;
          }
          if (text[k] != kLineFeed) {
            tagged.unitStart = u32(k);
            tagged.unitLength = 1;
            out.push_back(tagged);
          }
          ++k;
        }
        i = runEnd;
        continue;
      }
    }
    if (escapeAt(text, i)) {
      out.push_back({0, 0, u32(i), 2, 0, 0});
      i += 2;
      continue;
    }
    if (text[i] != kLineFeed) out.push_back({0, 0, u32(i), 1, 0, 0});
    ++i;
  }
}

bool isLineBreakStep(std::u16string_view text, const TypingStep& step) {
  return step.openLength == 0 && step.closeLength == 0 &&
         text.substr(step.unitStart, step.unitLength) == kLineBreakEscape;
}

void appendStep(std::u16string& out, std::u16string_view text, const TypingStep& step) {
  out.append(text.substr(step.openStart, step.openLength))
      .append(text.substr(step.unitStart, step.unitLength))
      .append(text.substr(step.closeStart, step.closeLength));
}

}  // namespace adv
