#include "tests/widgets/typing_tokens_reference.h"

#include "platform/text/regex.h"
#include "widgets/typing_tokens.h"

namespace adv {
namespace {

// Compiled once for the process; like everything that types, used on the main thread only.
struct TypingPatterns {
  // A tagged run, else a line-break escape, else one code unit but the line feed.
  Regex run = compile(uR"(<[^<>]+>[^<>]*</[^<>]+>|\\n|.)");
  // One tag.
  Regex tag = compile(uR"(<[^<>]+>)");
  // A line-break escape, else one code unit but the line feed.
  Regex piece = compile(uR"(\\n|.)");

  static Regex compile(std::u16string_view pattern) {
    return std::move(Regex::compile(pattern)).value();  // constant patterns: they compile
  }
};

TypingPatterns& patterns() {
  static TypingPatterns p;
  return p;
}

}  // namespace

std::vector<std::u16string> referenceTypingTokens(std::u16string_view text) {
  TypingPatterns& p = patterns();
  std::vector<std::u16string> tokens;
  for (const RegexMatch& match : p.run.findAll(text)) {
    std::u16string_view run = match.text(text);
    // A tagged run takes at least seven code units; anything of one or two (a code unit or
    // an escape) holds no tag and is a step as it stands.
    if (run.size() <= kLineBreakEscape.size()) {
      tokens.emplace_back(run);
      continue;
    }
    // A tagged run holds exactly two tags: the opening one first, the closing one last.
    std::vector<RegexMatch> tags = p.tag.findAll(run);
    if (tags.size() != 2) {  // only if matching gave up: keep every code unit as plain text
      for (char16_t unit : run) tokens.emplace_back(1, unit);
      continue;
    }
    std::u16string_view opening = tags.front().text(run);
    std::u16string_view closing = tags.back().text(run);
    std::u16string_view content = run.substr(opening.size(), tags.back().start() - opening.size());
    for (const RegexMatch& piece : p.piece.findAll(content)) {
      std::u16string_view unit = piece.text(content);
      if (unit == kLineBreakEscape) {
        tokens.emplace_back(unit);
        continue;
      }
      std::u16string& token = tokens.emplace_back();
      token.reserve(opening.size() + unit.size() + closing.size());
      token.append(opening).append(unit).append(closing);
    }
  }
  return tokens;
}

}  // namespace adv
