/*
 * Keeps the offered languages, the terms and the current language, and turns a term's key into
 * text. Languages have to be set before the terms that use them, because addTerm checks each
 * text's language against the offered list. The current language is settled only when first asked
 * for: translate and currentLanguageCode both go through currentLanguage, which falls back on the
 * stored player setting.
 */
#include "platform/localization/localization.h"

#include <algorithm>

#include "platform/core/wording.h"
#include "platform/audio/audio_clip.h"
#include "platform/localization/internal/game_languages.h"
#include "platform/log/log.h"
#include "platform/settings_store/player_prefs.h"
#include "platform/sprites/sprite_library.h"

namespace adv {
namespace {

// The name without a trailing region part: "English (Canada)" -> "English".
std::string_view withoutRegion(std::string_view name) {
  // For "English (Canada)" the last " (" is at index 7, so the first 7 characters, "English", are
  // returned.
  if (!name.empty() && name.back() == ')')
    if (auto open = name.rfind(" ("); open != std::string_view::npos) return name.substr(0, open);
  return name;
}

}  // namespace

Localization::Localization(Scene& scene) : scene_(scene) {
  for (auto& language : kGameLanguages) languages_.emplace_back(language.name);
}

// Everything is checked before anything is stored, so a refused call leaves the old languages in
// force. Terms already added are not touched.
Result<void> Localization::setLanguages(std::vector<std::string> names,
                                        std::set<std::string> disabled) {
  if (names.empty()) return fail("a game offers at least one language");
  for (size_t i = 0; i < names.size(); ++i) {
    if (!findGameLanguage(names[i])) return fail(inQuotes(names[i]) + " is not a game language");
    if (std::find(names.begin(), names.begin() + i, names[i]) != names.begin() + i)
      return fail(inQuotes(names[i]) + " is listed twice");
  }
  for (auto& name : disabled)
    if (std::find(names.begin(), names.end(), name) == names.end())
      return fail("disabled language " + inQuotes(name) + " is not offered");
  languages_ = std::move(names);
  disabled_ = {disabled.begin(), disabled.end()};
  // Makes the next currentLanguage choose again, from the stored setting, against the new list.
  current_.reset();
  return {};
}

bool Localization::enabled(std::string_view name) const {
  return std::find(languages_.begin(), languages_.end(), name) != languages_.end() &&
         !disabled_.contains(name);
}

Result<void> Localization::addTerm(const std::string& key,
                                   std::map<std::string, std::u16string> texts) {
  if (key.empty()) return fail("a term needs a name");
  for (auto& [language, text] : texts)
    if (std::find(languages_.begin(), languages_.end(), language) == languages_.end())
      return fail("term " + inQuotes(key) + ": " + inQuotes(language) +
                  " is not a language of the game");
  // A scene loaded later brings its own texts of a term the scenes before it defined.
  terms_.insert_or_assign(key, std::move(texts));
  return {};
}

std::optional<std::string> Localization::findLanguage(std::string_view name) const {
  for (auto& language : languages_)
    if (language == name && enabled(language)) return language;
  // A second pass, so that an exact match wins wherever it stands: in one pass "Chinese
  // (Traditional)" would stop at "Chinese", which the default list has earlier.
  for (auto& language : languages_)
    if (withoutRegion(language) == withoutRegion(name) && enabled(language)) return language;
  return std::nullopt;
}

bool Localization::setCurrentLanguage(std::string_view name) {
  if (!enabled(name)) return false;
  current_ = std::string(name);
  // A failed save is only logged: the language still changes for this run and the subscribers are
  // told.
  if (auto r = playerPrefs().setString(kLanguageSettingKey, name); !r) engineLog().error(r.error());
  // A subscriber may unsubscribe (or subscribe) while being told.
  auto subscribers = subscribers_;
  for (auto& [id, onChange] : subscribers) onChange();
  return true;
}

const std::string& Localization::currentLanguage() {
  if (!current_) {
    auto stored = playerPrefs().getString(kLanguageSettingKey);
    // front() is valid here because languages_ is never empty: the constructor fills it and
    // setLanguages refuses an empty list.
    current_ = stored && enabled(*stored) ? *stored : languages_.front();
  }
  return *current_;
}

std::string_view Localization::currentLanguageCode() {
  const GameLanguage* language = findGameLanguage(currentLanguage());
  return language ? language->code : "";
}

std::u16string Localization::translate(std::string_view key) {
  auto term = terms_.find(key);
  if (term == terms_.end()) {
    warnOnce("Localization: there is no term " + inQuotes(key));
    return u"";
  }
  const std::string& language = currentLanguage();
  if (auto it = term->second.find(language); it != term->second.end()) return it->second;
  const std::string& first = languages_.front();
  warnOnce("Localization: term " + inQuotes(key) + " has no " + language + " text; using " + first);
  auto fallback = term->second.find(first);
  // A term with a text in neither language gives "", after the same warning.
  return fallback == term->second.end() ? u"" : fallback->second;
}

LocalizedAsset Localization::findAsset(std::string_view name) const {
  // Clips are searched first, so a name shared by a clip and a sprite gives the clip.
  if (auto* clips = scene_.findService<AudioClipLibrary>())
    if (AudioClip* clip = clips->find(name)) return clip;
  if (auto* sprites = scene_.findService<SpriteLibrary>())
    if (SpritePtr sprite = sprites->find(name)) return sprite;
  return {};
}

uint64_t Localization::subscribe(std::function<void()> onChange) {
  // Ids count up from 1 and are not handed out again, so unsubscribing an old id cannot remove a
  // later subscriber.
  subscribers_.emplace_back(nextId_, std::move(onChange));
  return nextId_++;
}

void Localization::unsubscribe(uint64_t id) {
  std::erase_if(subscribers_, [id](auto& s) { return s.first == id; });
}

void Localization::warnOnce(const std::string& what) {
  // The whole message is the key, so one term can warn again for another current language.
  if (warned_.insert(what).second) engineLog().warning(what);
}

}  // namespace adv
