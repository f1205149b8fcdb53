#pragma once
// The localisation of a scene: the languages the game offers, its terms with their texts
// per language, and the current language.
//
// Languages are the game languages of game_languages.h; content offers all seven unless it
// lists its own (the first one listed is the fallback language) and may disable some.
// Terms are keys "Category/Name" (or a bare "Name") with a text per language; a term whose
// texts name sound clips of the scene translates a sound.
//
// The current language is read, on first use, from the player setting "Loc Language" when
// that names a language the game offers, else it is the first language. Setting it stores
// the name under "Loc Language" and tells every subscriber. A term with no text in the
// current language gives the first language's text, and a warning the first time.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/result.h"
#include "platform/scene/scene.h"
#include "platform/sprites/sprite.h"

namespace adv {

class AudioClip;

inline constexpr std::string_view kLanguageSettingKey = "Loc Language";

// What a localised asset name finds: nothing, a sound clip or a sprite.
using LocalizedAsset = std::variant<std::monostate, AudioClip*, SpritePtr>;

class Localization : public SceneService {
 public:
  explicit Localization(Scene& scene);

  // Replaces the offered languages (names of game languages, no repeats, at least one) and
  // the disabled ones (names among them).
  Result<void> setLanguages(std::vector<std::string> names, std::set<std::string> disabled = {});
  const std::vector<std::string>& languages() const { return languages_; }
  bool enabled(std::string_view name) const;
  // Adds a term, or replaces the texts of a term defined before (by a scene loaded earlier);
  // its texts are by language name (languages the game offers).
  Result<void> addTerm(const std::string& key, std::map<std::string, std::u16string> texts);

  // The offered, enabled language that `name` names: the same name, or the same name once a
  // region part in parentheses is left out of both ("English (Canada)" finds "English").
  std::optional<std::string> findLanguage(std::string_view name) const;
  // Makes `name` (exactly an offered, enabled language) current and stores it; false, with
  // nothing changed, for any other name.
  bool setCurrentLanguage(std::string_view name);
  const std::string& currentLanguage();
  std::string_view currentLanguageCode();

  // The text of `key` in the current language (see the fallback above); "" for a key that
  // is no term, with a warning the first time.
  std::u16string translate(std::string_view key);
  bool hasTerm(std::string_view key) const { return terms_.find(key) != terms_.end(); }
  // The scene's sound clip or sprite with that name.
  LocalizedAsset findAsset(std::string_view name) const;

  // Calls `onChange` after each change of the current language; returns an id for
  // unsubscribe.
  uint64_t subscribe(std::function<void()> onChange);
  void unsubscribe(uint64_t id);

 private:
  void warnOnce(const std::string& what);

  Scene& scene_;
  std::vector<std::string> languages_;
  std::set<std::string, std::less<>> disabled_;
  std::map<std::string, std::map<std::string, std::u16string>, std::less<>> terms_;
  std::optional<std::string> current_;
  std::set<std::string> warned_;
  std::vector<std::pair<uint64_t, std::function<void()>>> subscribers_;
  uint64_t nextId_ = 1;
};

}  // namespace adv
