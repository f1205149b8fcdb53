#include "platform/text/regex.h"

#include <iterator>
#include <memory>

#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include "platform/text/utf.h"

namespace adv {

// The PCRE2 objects of one compiled pattern, freed together.
struct Regex::Compiled {
  pcre2_code* code = nullptr;
  pcre2_match_data* matchData = nullptr;  // reused by every match of this Regex
  pcre2_match_context* matchContext = nullptr;
  pcre2_jit_stack* jitStack = nullptr;

  ~Compiled() {
    pcre2_jit_stack_free(jitStack);
    pcre2_match_context_free(matchContext);
    pcre2_match_data_free(matchData);
    pcre2_code_free(code);
  }
};

namespace {

// The JIT runs on its own stack; the default one (32 KiB) is too small for patterns that
// repeat a group over a long dialogue line. It is reserved up front but only touched as
// needed.
constexpr size_t kJitStackStart = 32 * 1024;
constexpr size_t kJitStackMax = 1024 * 1024;

PCRE2_SPTR subjectPointer(std::u16string_view text) {
  // PCRE2 rejects a null subject even when it is empty.
  static const char16_t kEmpty[1] = {0};
  return reinterpret_cast<PCRE2_SPTR>(text.data() ? text.data() : kEmpty);
}

std::string errorText(int errorCode) {
  PCRE2_UCHAR buffer[256];
  int length = pcre2_get_error_message(errorCode, buffer, std::size(buffer));
  if (length < 0) return "error " + std::to_string(errorCode);
  return utf16ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(buffer), length));
}

bool isLimitError(int rc) {
  return rc == PCRE2_ERROR_MATCHLIMIT || rc == PCRE2_ERROR_DEPTHLIMIT ||
         rc == PCRE2_ERROR_HEAPLIMIT || rc == PCRE2_ERROR_JIT_STACKLIMIT;
}

// One piece of a parsed replacement template: literal text, or a group reference.
struct ReplacementPart {
  std::u16string_view literal;
  std::optional<size_t> group;
};

bool isDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

// Reads the group number that starts at `text[i]`: the longest run of digits whose value
// names an existing group. Returns the number of digits taken (0 when none fits).
size_t readGroupNumber(std::u16string_view text, size_t i, size_t groupCount, size_t& number) {
  size_t taken = 0;
  number = 0;
  while (i + taken < text.size() && isDigit(text[i + taken])) {
    size_t next = number * 10 + (text[i + taken] - u'0');
    if (next > groupCount) break;
    number = next;
    ++taken;
  }
  return taken;
}

std::vector<ReplacementPart> parseReplacement(std::u16string_view text, size_t groupCount) {
  std::vector<ReplacementPart> parts;
  size_t literalStart = 0;
  auto flushLiteral = [&](size_t end) {
    if (end > literalStart) parts.push_back({text.substr(literalStart, end - literalStart), {}});
  };
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != u'$' || i + 1 == text.size()) continue;
    size_t number = 0;
    if (text[i + 1] == u'$') {
      flushLiteral(i + 1);  // keep one "$", drop the second
      literalStart = i + 2;
      ++i;
    } else if (text[i + 1] == u'{') {
      size_t taken = readGroupNumber(text, i + 2, groupCount, number);
      size_t close = i + 2 + taken;
      if (taken == 0 || close >= text.size() || text[close] != u'}') continue;
      flushLiteral(i);
      parts.push_back({{}, number});
      literalStart = close + 1;
      i = close;
    } else if (size_t taken = readGroupNumber(text, i + 1, groupCount, number); taken > 0) {
      flushLiteral(i);
      parts.push_back({{}, number});
      literalStart = i + 1 + taken;
      i += taken;
    }
  }
  flushLiteral(text.size());
  return parts;
}

}  // namespace

std::optional<TextSpan> RegexMatch::group(size_t n) const {
  if (n == 0) return whole_;
  if (n > groups_.size()) return std::nullopt;
  return groups_[n - 1];
}

std::u16string_view RegexMatch::text(std::u16string_view subject, size_t n) const {
  std::optional<TextSpan> span = group(n);
  if (!span || span->start > subject.size()) return {};
  return subject.substr(span->start, span->length);
}

Result<Regex> Regex::compile(std::u16string_view pattern, const RegexOptions& options) {
  // One code unit is one character: UTF mode stays off and a pattern cannot turn it on.
  // Unicode properties still give \w, \d, \s, \b and caseless matching their meaning for
  // each code unit.
  uint32_t flags = PCRE2_NEVER_UTF | PCRE2_UCP;
  if (options.ignoreCase) flags |= PCRE2_CASELESS;
  if (options.multiline) flags |= PCRE2_MULTILINE;

  pcre2_compile_context* compileContext = pcre2_compile_context_create(nullptr);
  if (!compileContext) return fail("cannot compile regular expression: out of memory");
  pcre2_set_newline(compileContext, PCRE2_NEWLINE_LF);
  int errorCode = 0;
  PCRE2_SIZE errorOffset = 0;
  pcre2_code* code = pcre2_compile(subjectPointer(pattern), pattern.size(), flags, &errorCode,
                                   &errorOffset, compileContext);
  pcre2_compile_context_free(compileContext);
  if (!code) {
    return fail("bad regular expression \"" + utf16ToUtf8(pattern) + "\" at offset " +
                std::to_string(errorOffset) + ": " + errorText(errorCode));
  }

  std::unique_ptr<Compiled> compiled(new Compiled);
  compiled->code = code;
  compiled->matchData = pcre2_match_data_create_from_pattern(code, nullptr);
  compiled->matchContext = pcre2_match_context_create(nullptr);
  if (!compiled->matchData || !compiled->matchContext) {
    return fail("cannot compile regular expression: out of memory");
  }
  pcre2_set_match_limit(compiled->matchContext, options.matchLimit);
  pcre2_set_depth_limit(compiled->matchContext, options.depthLimit);
  pcre2_set_heap_limit(compiled->matchContext, options.heapLimitKiB);

  // Without the JIT (unsupported platform, or a pattern it cannot take) matches are simply
  // interpreted.
  bool usesJit = false;
  if (options.jit && pcre2_jit_compile(code, PCRE2_JIT_COMPLETE) == 0) {
    compiled->jitStack = pcre2_jit_stack_create(kJitStackStart, kJitStackMax, nullptr);
    if (compiled->jitStack) {
      pcre2_jit_stack_assign(compiled->matchContext, nullptr, compiled->jitStack);
    }
    usesJit = true;
  }

  uint32_t captureCount = 0;
  pcre2_pattern_info(code, PCRE2_INFO_CAPTURECOUNT, &captureCount);
  return Regex(std::u16string(pattern), std::move(compiled), captureCount, usesJit);
}

Regex::Regex(std::u16string pattern, std::unique_ptr<Compiled> compiled, size_t groupCount,
             bool usesJit)
    : pattern_(std::move(pattern)),
      compiled_(std::move(compiled)),
      groupCount_(groupCount),
      usesJit_(usesJit) {}

Regex::Regex(Regex&& other) noexcept = default;
Regex& Regex::operator=(Regex&& other) noexcept = default;
Regex::~Regex() = default;

std::optional<RegexMatch> Regex::run(std::u16string_view subject, size_t from, uint32_t flags) {
  if (!compiled_) {  // moved from
    lastStatus_ = MatchStatus::Failed;
    return std::nullopt;
  }
  if (from > subject.size()) {
    lastStatus_ = MatchStatus::NoMatch;
    return std::nullopt;
  }
  int rc = pcre2_match(compiled_->code, subjectPointer(subject), subject.size(), from, flags,
                       compiled_->matchData, compiled_->matchContext);
  if (rc < 0) {
    lastStatus_ = rc == PCRE2_ERROR_NOMATCH ? MatchStatus::NoMatch
                  : isLimitError(rc)        ? MatchStatus::LimitExceeded
                                            : MatchStatus::Failed;
    return std::nullopt;
  }
  lastStatus_ = MatchStatus::Matched;
  const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(compiled_->matchData);
  TextSpan whole{ovector[0], ovector[1] - ovector[0]};
  std::vector<std::optional<TextSpan>> groups(groupCount_);
  // Groups past the highest one that matched are unset; PCRE2 marks them PCRE2_UNSET.
  for (size_t n = 1; n <= groupCount_; ++n) {
    PCRE2_SIZE start = ovector[2 * n], end = ovector[2 * n + 1];
    if (start != PCRE2_UNSET && end >= start) groups[n - 1] = TextSpan{start, end - start};
  }
  return RegexMatch(whole, std::move(groups));
}

std::optional<RegexMatch> Regex::search(std::u16string_view subject, size_t from) {
  return run(subject, from, 0);
}

std::optional<RegexMatch> Regex::matchAt(std::u16string_view subject, size_t at) {
  return run(subject, at, PCRE2_ANCHORED);
}

template <class OnMatch>
void Regex::forEachMatch(std::u16string_view subject, OnMatch&& onMatch) {
  bool found = false;
  size_t from = 0;
  while (std::optional<RegexMatch> match = run(subject, from, 0)) {
    found = true;
    onMatch(*match);
    // An empty match would be found again at the same place: step over one code unit.
    from = match->length() > 0 ? match->end() : match->end() + 1;
  }
  if (lastStatus_ == MatchStatus::NoMatch && found) lastStatus_ = MatchStatus::Matched;
}

std::vector<RegexMatch> Regex::findAll(std::u16string_view subject) {
  std::vector<RegexMatch> matches;
  forEachMatch(subject, [&](RegexMatch& match) { matches.push_back(std::move(match)); });
  return matches;
}

std::u16string Regex::replaceAll(std::u16string_view subject, std::u16string_view replacement) {
  std::vector<ReplacementPart> parts = parseReplacement(replacement, groupCount_);
  std::u16string out;
  out.reserve(subject.size());
  size_t copied = 0;
  forEachMatch(subject, [&](const RegexMatch& match) {
    out.append(subject.substr(copied, match.start() - copied));
    for (const ReplacementPart& part : parts) {
      out.append(part.group ? match.text(subject, *part.group) : part.literal);
    }
    copied = match.end();
  });
  out.append(subject.substr(copied));
  return out;
}

std::u16string Regex::replaceAllLiteral(std::u16string_view subject,
                                        std::u16string_view replacement) {
  std::u16string out;
  out.reserve(subject.size());
  size_t copied = 0;
  forEachMatch(subject, [&](const RegexMatch& match) {
    out.append(subject.substr(copied, match.start() - copied));
    out.append(replacement);
    copied = match.end();
  });
  out.append(subject.substr(copied));
  return out;
}

std::vector<std::u16string> Regex::split(std::u16string_view subject) {
  std::vector<std::u16string> pieces;
  size_t pieceStart = 0;
  forEachMatch(subject, [&](const RegexMatch& match) {
    pieces.emplace_back(subject.substr(pieceStart, match.start() - pieceStart));
    pieceStart = match.end();
  });
  pieces.emplace_back(subject.substr(pieceStart));
  return pieces;
}

}  // namespace adv
