#include "platform/device/device_locale.h"

#include <optional>

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "platform/text/utf.h"

namespace adv {
namespace {

std::string& chosenLocale() {
  static std::string tag;
  return tag;
}

icu::Locale localeOf(std::string_view tag) {
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale locale =
      icu::Locale::forLanguageTag(icu::StringPiece(tag.data(), tag.size()), status);
  // An unparsable tag becomes the root locale, so displayLanguage has no error to report.
  return U_FAILURE(status) ? icu::Locale::getRoot() : locale;
}

}  // namespace

namespace {

// ICU's canonical form of a tag, or nothing for text that is not one.
std::optional<std::string> icuCanonical(std::string_view tag) {
  if (tag.empty() || tag.find('_') != std::string_view::npos) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale locale =
      icu::Locale::forLanguageTag(icu::StringPiece(tag.data(), tag.size()), status);
  if (U_FAILURE(status) || locale.isBogus() || std::string_view(locale.getLanguage()).empty())
    return std::nullopt;
  status = U_ZERO_ERROR;
  std::string canonical = locale.toLanguageTag<std::string>(status);
  if (U_FAILURE(status)) return std::nullopt;
  return canonical;
}

}  // namespace

Result<std::string> canonicalLocaleTag(std::string_view tag) {
  auto refuse = [&](std::string hint) {
    return fail("expected a language tag such as zh-CN, got \"" + escapeInvalidUtf8(tag) + "\"" +
                hint);
  };
  auto canonical = icuCanonical(tag);
  if (!canonical) return refuse("");
  // ICU drops what it cannot place ("en-a-yes" reads as "en-a"): a tag whose canonical form
  // is not itself a tag in canonical form lost part of its meaning, and is refused.
  if (icuCanonical(*canonical) != canonical)
    return refuse(" (part of it is not valid: it would read as \"" + *canonical + "\")");
  return *canonical;
}

DeviceLocaleScope::DeviceLocaleScope(std::string tag) : previous_(chosenLocale()) {
  chosenLocale() = std::move(tag);
}

DeviceLocaleScope::~DeviceLocaleScope() {
  chosenLocale() = std::move(previous_);
}

std::string deviceLocale() {
  if (!chosenLocale().empty()) return chosenLocale();
  UErrorCode status = U_ZERO_ERROR;
  std::string tag = icu::Locale::getDefault().toLanguageTag<std::string>(status);
  return U_FAILURE(status) ? "en-US" : tag;
}

std::u16string displayLanguage(std::string_view locale, std::string_view displayLocale) {
  icu::UnicodeString name;
  localeOf(locale).getDisplayLanguage(localeOf(displayLocale), name);
  // The length is passed because ICU's buffer need not end in a null character.
  return std::u16string(name.getBuffer(), static_cast<size_t>(name.length()));
}

}  // namespace adv
