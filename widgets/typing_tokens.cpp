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

TypingStep bare(size_t at) { return {TypingStep::kNoTag, u32(at), TypingStep::kNoTag}; }

// The tag that starts at `start`: it ends with its first ">".
std::u16string_view tagAt(std::u16string_view text, uint32_t start) {
  return text.substr(start, text.find(u'>', start) + 1 - start);
}

// A bare step at a line-break escape is the escape: the scanner never splits one outside a
// tagged run. A tagged step is one code unit.
std::u16string_view stepUnit(std::u16string_view text, const TypingStep& step) {
  const size_t length = !step.tagged() && escapeAt(text, step.unitStart) ? 2 : 1;
  return text.substr(step.unitStart, length);
}

}  // namespace

void typingSteps(std::u16string_view text, std::vector<TypingStep>& out) {
  out.clear();
  const size_t size = text.size();
  size_t i = 0;
  while (i < size) {
    const char16_t c = text[i];
    if (c == u'<') {
      // A tagged run: an opening tag, content without "<" or ">", then "</" starting the
      // closing tag.
      if (size_t contentStart = tagEnd(text, i, u"<")) {
        size_t contentEnd = nextAngle(text, contentStart);
        if (size_t runEnd = tagEnd(text, contentEnd, u"</")) {
          for (size_t k = contentStart; k < contentEnd;) {
            if (escapeAt(text, k) && k + 1 < contentEnd) {
              out.push_back(bare(k));
              k += 2;
              continue;
            }
            if (text[k] != kLineFeed) out.push_back({u32(i), u32(k), u32(contentEnd)});
            ++k;
          }
          i = runEnd;
          continue;
        }
      }
    } else if (c == kLineFeed) {
      ++i;
      continue;
    } else if (escapeAt(text, i)) {
      out.push_back(bare(i));
      i += 2;
      continue;
    }
    out.push_back(bare(i));
    ++i;
  }
}

bool isLineBreakStep(std::u16string_view text, const TypingStep& step) {
  return !step.tagged() && escapeAt(text, step.unitStart);
}

void appendStep(std::u16string& out, std::u16string_view text, const TypingStep& step) {
  if (!step.tagged()) {
    out.append(stepUnit(text, step));
    return;
  }
  out.append(tagAt(text, step.openStart))
      .append(stepUnit(text, step))
      .append(tagAt(text, step.closeStart));
}

}  // namespace adv
