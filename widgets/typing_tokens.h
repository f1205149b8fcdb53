#pragma once
// Splits dialogue text into typing steps, so that rich-text markup stays well formed at
// every step of a typewriter.
//
// A step is one of
//   - one UTF-16 code unit (never a line feed: real line feeds are dropped),
//   - the line-break escape, a backslash followed by "n" (two code units),
//   - one code unit of a tagged run wrapped in that run's opening and closing tags, so
//     "<color=red>ab</color>" gives "<color=red>a</color>" and "<color=red>b</color>".
// A tagged run is an opening tag, text without "<" or ">", and a closing tag, whose name is
// not compared with the opening one. A line-break escape inside a run is a bare step between
// tagged steps; a run without content gives no step. Nested or unpaired tags are not tagged
// runs: their characters are steps of their own. A surrogate pair is two steps.
//
// Steps are spans of the text they come from: the text of a step is built only where it is
// shown or written out.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace adv {

// The two code units that authored dialogue writes for a line break.
inline constexpr std::u16string_view kLineBreakEscape = u"\\n";

// A step's text is the opening tag, the unit and the closing tag, each a span of the text.
// Only where the spans start is kept (twelve bytes a step, as dialogue of a million units
// gives over half a million steps): a tag runs to its first ">", a unit is one code unit
// unless it is a bare line-break escape. A bare step has no tags.
struct TypingStep {
  static constexpr uint32_t kNoTag = UINT32_MAX;
  uint32_t openStart = kNoTag;
  uint32_t unitStart = 0;
  uint32_t closeStart = kNoTag;
  bool tagged() const { return openStart != kNoTag; }
  bool operator==(const TypingStep&) const = default;
};

// Replaces `out` with the steps of `text`.
void typingSteps(std::u16string_view text, std::vector<TypingStep>& out);

// Whether the step is the line-break escape outside any tags.
bool isLineBreakStep(std::u16string_view text, const TypingStep& step);
// Appends the step's text to `out`.
void appendStep(std::u16string& out, std::u16string_view text, const TypingStep& step);

}  // namespace adv
