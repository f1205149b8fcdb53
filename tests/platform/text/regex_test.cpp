#include "platform/text/regex.h"

#include <gtest/gtest.h>

#include <utility>

#include "platform/text/utf.h"

namespace adv {
namespace {

// Every behaviour must be the same whether matches are compiled or interpreted, so each test
// runs in both modes.
class RegexTest : public ::testing::TestWithParam<bool> {
 protected:
  Regex compile(std::u16string_view pattern, RegexOptions options = {}) {
    options.jit = GetParam();
    Result<Regex> regex = Regex::compile(pattern, options);
    EXPECT_TRUE(regex.ok()) << regex.error();
    return std::move(regex).value();
  }

  std::vector<std::u16string> matchedTexts(std::u16string_view pattern,
                                           std::u16string_view subject) {
    Regex regex = compile(pattern);
    std::vector<std::u16string> texts;
    for (const RegexMatch& match : regex.findAll(subject)) {
      texts.emplace_back(match.text(subject));
    }
    return texts;
  }
};

INSTANTIATE_TEST_SUITE_P(Modes, RegexTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "Jit" : "Interpreter";
                         });

TEST_P(RegexTest, FindAllTreatsEachCodeUnitAsOneCharacter) {
  struct Case {
    std::u16string_view pattern, subject;
    std::vector<std::u16string> expected;
  };
  const Case cases[] = {
      // The dot skips a line feed but takes a carriage return.
      {u".", u"a\nb\r", {u"a", u"b", u"\r"}},
      // A negated class takes a line feed.
      {u"[^<>]+", u"a\nb<c", {u"a\nb", u"c"}},
      // A surrogate pair is two characters; a lone surrogate is an ordinary one.
      {u".", u"\xD83D\xDE00", {u"\xD83D", u"\xDE00"}},
      {u"^..$", u"\xD83D\xDE00", {u"\xD83D\xDE00"}},
      {u".", u"a\xDC00z\xD800", {u"a", u"\xDC00", u"z", u"\xD800"}},
      {u"[\\x{D800}-\\x{DBFF}]", u"\xD83D\xDE00\xD801", {u"\xD83D", u"\xD801"}},
      // Ordered alternation: the first alternative that matches wins, not the longest.
      {u"a|ab", u"ab", {u"a"}},
      // Dialogue markup: a tagged run, the two-character line-break escape, single units.
      {u"<[^<>]+>[^<>]*</[^<>]+>|\\\\n|.",
       u"<color=red>a\nb</color>x\\ny\n",
       {u"<color=red>a\nb</color>", u"x", u"\\n", u"y"}},
      // Word characters follow Unicode properties, one code unit at a time.
      {u"\\w+", u"\u4F60\u597D, caf\u00E9!", {u"\u4F60\u597D", u"caf\u00E9"}},
      // Only a line feed ends a line.
      {u"(?m)^b", u"a\rb\nb", {u"b"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(matchedTexts(c.pattern, c.subject), c.expected)
        << u8(c.pattern) << " over " << ::testing::PrintToString(u8(c.subject));
  }
}

TEST_P(RegexTest, EmptyMatchesAdvanceOneCodeUnit) {
  Regex empty = compile(u"");
  std::vector<RegexMatch> matches = empty.findAll(u"ab");
  ASSERT_EQ(matches.size(), 3u);
  for (size_t i = 0; i < matches.size(); ++i) {
    EXPECT_EQ(matches[i].span(), (TextSpan{i, 0}));
  }
  // An empty match may directly follow a non-empty one.
  EXPECT_EQ(matchedTexts(u"a*", u"baa"), (std::vector<std::u16string>{u"", u"aa", u""}));
  EXPECT_EQ(empty.lastStatus(), MatchStatus::Matched);
}

TEST_P(RegexTest, GroupsTellUnsetFromEmpty) {
  Regex regex = compile(u"(a)|(b)(x*)");
  std::u16string subject = u"-b";
  std::optional<RegexMatch> match = regex.search(subject);
  ASSERT_TRUE(match);
  EXPECT_EQ(regex.groupCount(), 3u);
  EXPECT_EQ(match->groupCount(), 3u);
  EXPECT_EQ(match->span(), (TextSpan{1, 1}));
  EXPECT_EQ(match->group(0), (TextSpan{1, 1}));
  EXPECT_EQ(match->group(1), std::nullopt);  // the alternative that did not match
  EXPECT_EQ(match->group(2), (TextSpan{1, 1}));
  EXPECT_EQ(match->group(3), (TextSpan{2, 0}));  // matched, but empty
  EXPECT_EQ(match->group(4), std::nullopt);      // no such group
  EXPECT_EQ(match->text(subject, 2), u"b");
  EXPECT_EQ(match->text(subject, 1), u"");
}

TEST_P(RegexTest, SearchAndMatchAtStartFromAnIndex) {
  std::u16string subject = u"a-ba";
  Regex a = compile(u"a");
  EXPECT_EQ(a.search(subject, 1)->start(), 3u);
  EXPECT_FALSE(a.search(subject, 4));
  EXPECT_EQ(a.lastStatus(), MatchStatus::NoMatch);
  EXPECT_FALSE(a.search(subject, 5));  // past the end
  EXPECT_EQ(a.lastStatus(), MatchStatus::NoMatch);

  Regex afterB = compile(u"(?<=b)a");  // the lookbehind sees text before the start index
  EXPECT_EQ(afterB.search(subject, 3)->start(), 3u);

  Regex b = compile(u"b");
  EXPECT_FALSE(b.matchAt(subject, 1));  // anchored: the later "b" does not count
  EXPECT_EQ(b.matchAt(subject, 2)->span(), (TextSpan{2, 1}));
}

TEST_P(RegexTest, CatastrophicPatternsStopAtTheLimit) {
  std::u16string as(5000, u'a');
  std::u16string abs;
  for (int i = 0; i < 100'000; ++i) abs += u"ab";
  struct Case {
    std::u16string_view pattern;
    std::u16string subject;
    std::u16string_view easySubject;  // one that matches within the budget
  };
  // The trailing letter each pattern requires is present, so the matcher cannot rule the
  // subject out before it starts backtracking.
  const Case cases[] = {
      {u"(a+)+b", as + u"cb", u"aab"},      // exponential backtracking
      {u"(a+)+$", as + u"c", u"aa"},        // the same, without a required letter
      {u"(?:a|b)*c", abs + u"xc", u"abc"},  // one nested backtracking point per character
  };
  for (const Case& c : cases) {
    Regex regex = compile(c.pattern);
    EXPECT_FALSE(regex.search(c.subject)) << u8(c.pattern);
    EXPECT_TRUE(regex.limitExceeded()) << u8(c.pattern);
    EXPECT_TRUE(regex.findAll(c.subject).empty());
    EXPECT_EQ(regex.lastStatus(), MatchStatus::LimitExceeded);
    // The rest of the subject is left as it was.
    EXPECT_EQ(regex.replaceAll(c.subject, u"x"), c.subject);
    EXPECT_TRUE(regex.limitExceeded());
    // A later call that stays within the budget clears the flag.
    EXPECT_TRUE(regex.search(c.easySubject));
    EXPECT_EQ(regex.lastStatus(), MatchStatus::Matched);
  }
}

TEST_P(RegexTest, ReplaceAllSubstitutesGroupReferences) {
  struct Case {
    std::u16string_view pattern, subject, replacement, expected;
  };
  const Case cases[] = {
      {u"\\\\n", u"a\\nb\\n", u"\r\n", u"a\r\nb\r\n"},  // the line-break escape
      {u"(\\w+)@(\\w+)", u"me@home, you@work", u"$2:$1", u"home:me, work:you"},
      {u"b", u"abc", u"[$0]", u"a[b]c"},
      {u"(a)", u"a", u"$$1", u"$1"},
      {u"(a)", u"a", u"${1}0", u"a0"},
      {u"(a)", u"a", u"$10", u"a0"},  // the longest run of digits that names a group
      {u"(a)", u"a", u"$2", u"$2"},   // no such group: taken literally
      {u"(a)", u"a", u"${2}", u"${2}"},
      {u"(a)", u"a", u"${1", u"${1"},  // unterminated
      {u"(a)", u"a", u"$x$", u"$x$"},
      {u"(a)|(b)", u"ab", u"[$1]", u"[a][]"},  // an unset group gives nothing
      {u"x*", u"ab", u"-", u"-a-b-"},          // empty matches advance
      {u"z", u"abc", u"-", u"abc"},
  };
  for (const Case& c : cases) {
    Regex regex = compile(c.pattern);
    EXPECT_EQ(regex.replaceAll(c.subject, c.replacement), c.expected)
        << u8(c.pattern) << " with " << u8(c.replacement);
  }
  Regex regex = compile(u"(a)");
  EXPECT_EQ(regex.replaceAllLiteral(u"aba", u"$1"), u"$1b$1");
}

TEST_P(RegexTest, SplitKeepsEmptyPieces) {
  struct Case {
    std::u16string_view pattern, subject;
    std::vector<std::u16string> expected;
  };
  const Case cases[] = {
      {u",", u"a,,b,", {u"a", u"", u"b", u""}},
      {u"(,)", u"a,b", {u"a", u"b"}},  // captured text is not added
      {u"", u"ab", {u"", u"a", u"b", u""}},
      {u"x", u"abc", {u"abc"}},
      {u"x", u"", {u""}},
      {u"\\s*\\|\\s*", u"one | two|\nthree", {u"one", u"two", u"three"}},
  };
  for (const Case& c : cases) {
    Regex regex = compile(c.pattern);
    EXPECT_EQ(regex.split(c.subject), c.expected)
        << u8(c.pattern) << " over " << ::testing::PrintToString(u8(c.subject));
  }
}

TEST_P(RegexTest, OptionsChangeCaseAndLineAnchors) {
  RegexOptions caseless;
  caseless.ignoreCase = true;
  Regex word = compile(u"caf\u00E9", caseless);
  EXPECT_TRUE(word.search(u"CAF\u00C9"));

  RegexOptions multiline;
  multiline.multiline = true;
  std::u16string subject = u"one\ntwo";
  EXPECT_EQ(compile(u"^\\w+$", multiline).findAll(subject).size(), 2u);
  EXPECT_EQ(compile(u"^\\w+$").findAll(subject).size(), 0u);
}

TEST_P(RegexTest, MovedRegexKeepsWorking) {
  Regex original = compile(u"b+");
  Regex moved = std::move(original);
  EXPECT_EQ(moved.search(u"abb")->span(), (TextSpan{1, 2}));
  EXPECT_FALSE(original.search(u"abb"));  // NOLINT(bugprone-use-after-move): must not crash
  EXPECT_EQ(original.lastStatus(), MatchStatus::Failed);

  Regex other = compile(u"c");
  other = std::move(moved);  // frees the pattern it held
  EXPECT_EQ(other.pattern(), u"b+");
  EXPECT_TRUE(other.search(u"b"));

  std::vector<Regex> many;
  for (int i = 0; i < 20; ++i) many.push_back(compile(u"x"));  // moves on growth
  for (Regex& regex : many) EXPECT_TRUE(regex.search(u"x"));
}

TEST(Regex, CompileErrorsSayWhereAndWhy) {
  struct Case {
    std::u16string_view pattern;
    std::string expected;
  };
  const Case cases[] = {
      {u"(ab", "bad regular expression \"(ab\" at offset 3: missing closing parenthesis"},
      {u"[a", "bad regular expression \"[a\" at offset 2: missing terminating ]"},
      {u"a{2,1}", "at offset 5: numbers out of order"},
      {u"(*UTF)a", "UTF is disabled"},  // one code unit stays one character
  };
  for (const Case& c : cases) {
    Result<Regex> regex = Regex::compile(c.pattern);
    ASSERT_FALSE(regex.ok()) << u8(c.pattern);
    EXPECT_NE(regex.error().find(c.expected), std::string::npos) << regex.error();
  }
}

TEST(Regex, InterpreterCanBeForced) {
  RegexOptions options;
  options.jit = false;
  EXPECT_FALSE(Regex::compile(u"a", options)->usesJit());
}

}  // namespace
}  // namespace adv
