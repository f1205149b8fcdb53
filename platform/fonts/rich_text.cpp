/*
 * Cuts marked-up text into styled runs in one pass from left to right. The parser holds the
 * current style and a stack of open tags, each with the style that was in force before it, so a
 * closing tag simply restores what it finds on top. Text between tags goes out through `emit` in
 * the current style, and anything not accepted as a tag goes the same way.
 */
#include "platform/fonts/rich_text.h"

#include <charconv>
#include <optional>

namespace adv {

namespace {

std::optional<Color> namedOrHexColour(std::u16string_view v) {
  std::string s(v.begin(), v.end());
  if (s.size() >= 7 && s[0] == '#' && (s.size() == 7 || s.size() == 9)) {
    unsigned value = 0;
    auto r = std::from_chars(s.data() + 1, s.data() + s.size(), value, 16);
    // from_chars stops at the first character that is not a hex digit, so "#12G456" is refused by
    // the end-pointer check although "12" parsed.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    // Six digits get an opaque alpha: "#FF8000" becomes 0xFF8000FF, giving red 1, green about 0.5,
    // blue 0 and alpha 1.
    if (s.size() == 7) value = (value << 8) | 0xFF;
    return Color(((value >> 24) & 0xFF) / 255.0f, ((value >> 16) & 0xFF) / 255.0f,
                 ((value >> 8) & 0xFF) / 255.0f, (value & 0xFF) / 255.0f);
  }
  static const std::pair<const char*, Color> names[] = {
      {"red", {1, 0, 0}},       {"green", {0, 0.5f, 0}}, {"blue", {0, 0, 1}},
      {"white", {1, 1, 1}},     {"black", {0, 0, 0}},    {"yellow", {1, 0.92f, 0.016f}},
      {"cyan", {0, 1, 1}},      {"magenta", {1, 0, 1}},  {"grey", {0.5f, 0.5f, 0.5f}},
      {"orange", {1, 0.65f, 0}}};
  for (auto& [name, c] : names)
    if (s == name) return c;
  return std::nullopt;
}

// Longer than any tag that can be taken (<color=#RRGGBBAA> holds 15): a longer one is text.
constexpr size_t kLongestTag = 32;

// An opened tag waiting for its close. `tag` is a view into the text being parsed, so it must not
// outlive that text.
struct Open {
  std::u16string_view tag;
  BaseTextStyle before;
};

}  // namespace

std::vector<TextStyleRun> parseRichText(std::u16string_view text, const BaseTextStyle& base,
                                        bool richText) {
  std::vector<TextStyleRun> runs;
  BaseTextStyle style = base;
  std::vector<Open> open;
  auto emit = [&](std::u16string_view piece) {
    // Empty pieces arise between adjacent tags; skipping them also means that an empty text gives
    // no runs at all.
    if (piece.empty()) return;
    if (!runs.empty()) {
      TextStyleRun& last = runs.back();
      // A piece in the same style extends the last run, so a refused tag does not split it:
      // "a<x>b" arrives as "a", "<" and "x>b" but ends up as one run.
      if (last.color == style.color && last.bold == style.bold && last.italic == style.italic &&
          last.size == style.size) {
        last.text.append(piece);
        return;
      }
    }
    runs.push_back({std::u16string(piece), style.color, style.bold, style.italic, style.size});
  };
  if (!richText) {
    emit(text);
    return runs;
  }
  // Linear in the text: the first '>' after a '<' is searched for again only once the
  // search has passed the last one found; with none left, the rest is plain text.
  size_t i = 0;
  size_t gt = 0;
  while (i < text.size()) {
    size_t lt = text.find(u'<', i);
    if (lt == std::u16string_view::npos) break;
    emit(text.substr(i, lt - i));
    if (gt <= lt) gt = text.find(u'>', lt);
    if (gt == std::u16string_view::npos) {
      i = lt;
      break;
    }
    bool taken = false;
    if (gt - lt - 1 <= kLongestTag) {
      std::u16string_view tag = text.substr(lt + 1, gt - lt - 1);
      if (!tag.empty() && tag[0] == u'/') {
        std::u16string_view name = tag.substr(1);
        // Only the innermost open tag can be closed. In "<b><i>x</b>" the "</b>" is shown as text,
        // and bold and italic both stay on.
        if (!open.empty() && open.back().tag == name) {
          style = open.back().before;
          open.pop_back();
          taken = true;
        }
      } else {
        size_t eq = tag.find(u'=');
        std::u16string_view name = tag.substr(0, eq);
        std::u16string_view arg = eq == std::u16string_view::npos ? u"" : tag.substr(eq + 1);
        BaseTextStyle next = style;
        if (name == u"b" && eq == std::u16string_view::npos) {
          next.bold = true, taken = true;
        } else if (name == u"i" && eq == std::u16string_view::npos) {
          next.italic = true, taken = true;
        } else if (name == u"color") {
          if (auto c = namedOrHexColour(arg)) next.color = *c, taken = true;
        } else if (name == u"size") {
          std::string digits(arg.begin(), arg.end());
          int n = 0;
          auto r = std::from_chars(digits.data(), digits.data() + digits.size(), n);
          // The whole argument must be a number from 1 to 1000: "12px" fails the end-pointer
          // check, and "0" or "-5" the range.
          if (r.ec == std::errc() && r.ptr == digits.data() + digits.size() && n > 0 && n <= 1000)
            next.size = n, taken = true;
        }
        if (taken) {
          // Stores the name without its argument, so "</color>" matches "<color=red>", and the
          // style as it was before this tag.
          open.push_back({name, style});
          style = next;
        }
      }
    }
    if (taken) {
      i = gt + 1;
    } else {
      // Gives up just the '<' and scans on from the next character, so in "<<b>" the second '<'
      // still opens a bold tag.
      emit(text.substr(lt, 1));
      i = lt + 1;
    }
  }
  if (i < text.size()) emit(text.substr(i));
  return runs;
}

}  // namespace adv
