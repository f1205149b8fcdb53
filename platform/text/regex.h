#pragma once
// Regular expressions over UTF-16 code units, in the backtracking dialect of PCRE2.
//
// One code unit is one character: a surrogate pair is two characters, a lone surrogate is an
// ordinary character, and UTF mode cannot be switched on from inside a pattern. Lines end at
// a line feed only: the dot matches any code unit but U+000A, while a negated class such as
// [^<>] matches U+000A too. Alternation is ordered (the first alternative that matches wins).
//
// Every match runs under a match limit, a depth limit and a heap limit, so a pattern with
// catastrophic backtracking stops with MatchStatus::LimitExceeded instead of stalling the
// frame. A Regex reuses one match buffer for all its calls: it is cheap to call often, but a
// single Regex must not be used from two threads at once.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/result.h"

namespace adv {

struct RegexOptions {
  bool ignoreCase = false;  // letters compare without case (simple Unicode case folding)
  bool multiline = false;   // ^ and $ also match after and before each line feed
  // Compile to machine code when the platform supports it; false always interprets, which
  // is slower per match but cheaper to compile for a pattern used once.
  bool jit = true;
  // Budgets of a match attempt from one start position (each position a search moves on to
  // gets a fresh budget); running out of any of them ends the call with LimitExceeded.
  // Compiled matches ignore the depth and heap limits and run on their own stack of 1 MiB,
  // whose end counts as running out as well.
  uint32_t matchLimit = 1'000'000;    // steps: some 15 ms interpreted on a desktop CPU
  uint32_t depthLimit = 100'000;      // nested backtracking points
  uint32_t heapLimitKiB = 64 * 1024;  // memory for backtracking points
};

// A run of code units of a subject.
struct TextSpan {
  size_t start = 0;
  size_t length = 0;
  size_t end() const { return start + length; }
  bool operator==(const TextSpan&) const = default;
};

// One match: where the whole match lies, and where each capture group lies. A group that
// took no part in the match (an unmatched alternative, say) has no span, which is different
// from a group that matched the empty text.
class RegexMatch {
 public:
  RegexMatch(TextSpan whole, std::vector<std::optional<TextSpan>> groups)
      : whole_(whole), groups_(std::move(groups)) {}

  size_t start() const { return whole_.start; }
  size_t length() const { return whole_.length; }
  size_t end() const { return whole_.end(); }
  TextSpan span() const { return whole_; }

  // Number of capture groups of the pattern; the whole match (group 0) is not counted.
  size_t groupCount() const { return groups_.size(); }
  // Span of group `n` (0 is the whole match); none when the group is unset or n > groupCount.
  std::optional<TextSpan> group(size_t n) const;
  // The text of group `n` within `subject` (the text this match was found in); empty when
  // the group is unset.
  std::u16string_view text(std::u16string_view subject, size_t n = 0) const;

 private:
  TextSpan whole_;
  std::vector<std::optional<TextSpan>> groups_;  // groups 1..n
};

enum class MatchStatus {
  Matched,        // the last call found at least one match and ran to its end
  NoMatch,        // the last call found nothing
  LimitExceeded,  // the last call stopped early: a match attempt ran out of its budget
  Failed,         // the last call stopped early on an internal error (out of memory, say)
};

class Regex {
 public:
  // Compiles `pattern`. A malformed pattern gives an error naming the offset (in code units)
  // and the reason.
  static Result<Regex> compile(std::u16string_view pattern, const RegexOptions& options = {});

  Regex(Regex&& other) noexcept;
  Regex& operator=(Regex&& other) noexcept;
  Regex(const Regex&) = delete;
  Regex& operator=(const Regex&) = delete;
  ~Regex();

  const std::u16string& pattern() const { return pattern_; }
  size_t groupCount() const { return groupCount_; }
  // True when matches run as compiled machine code, false when they are interpreted.
  bool usesJit() const { return usesJit_; }

  // The leftmost match that starts at or after `from` (lookbehinds and \b still see the
  // text before `from`). None when there is none, when `from` > subject.size(), or when the
  // attempt stopped early (see lastStatus()).
  std::optional<RegexMatch> search(std::u16string_view subject, size_t from = 0);
  // A match that starts exactly at `at`. Anchored matching always runs interpreted.
  std::optional<RegexMatch> matchAt(std::u16string_view subject, size_t at);

  // Every match, left to right, without overlap. The next search starts where a match ends;
  // after an empty match it starts one code unit further on, so an empty match never
  // repeats. When a match attempt stops early, the matches found before it are returned.
  std::vector<RegexMatch> findAll(std::u16string_view subject);

  // `subject` with every match of findAll replaced by `replacement`, where
  //   $0 .. $N   the text of that group (empty when the group is unset); the longest run of
  //              digits that names an existing group is taken, so with one group "$10" is
  //              group 1 followed by "0"
  //   ${N}       the same, with explicit bounds
  //   $$         one dollar sign
  // and any other "$" (including one naming a group the pattern does not have) stands for
  // itself. When a match attempt stops early, the rest of the subject is copied unchanged.
  std::u16string replaceAll(std::u16string_view subject, std::u16string_view replacement);
  // The same, with `replacement` taken literally: no "$" references.
  std::u16string replaceAllLiteral(std::u16string_view subject, std::u16string_view replacement);

  // The pieces of `subject` between the matches of findAll, in order; empty pieces are kept,
  // so n matches always give n + 1 pieces. Captured text is not added to the pieces.
  std::vector<std::u16string> split(std::u16string_view subject);

  // How the last call of the five above ended.
  MatchStatus lastStatus() const { return lastStatus_; }
  bool limitExceeded() const { return lastStatus_ == MatchStatus::LimitExceeded; }

 private:
  struct Compiled;  // the PCRE2 objects
  Regex(std::u16string pattern, std::unique_ptr<Compiled> compiled, size_t groupCount,
        bool usesJit);

  // Runs one match attempt from `from` with PCRE2 match options `flags`, recording the
  // outcome in lastStatus_.
  std::optional<RegexMatch> run(std::u16string_view subject, size_t from, uint32_t flags);
  // Calls `onMatch` for each match of findAll; stops early on a limit or error.
  template <class OnMatch>
  void forEachMatch(std::u16string_view subject, OnMatch&& onMatch);

  std::u16string pattern_;
  std::unique_ptr<Compiled> compiled_;  // null only after a move
  size_t groupCount_ = 0;
  bool usesJit_ = false;
  MatchStatus lastStatus_ = MatchStatus::NoMatch;
};

}  // namespace adv
