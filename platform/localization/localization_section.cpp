/*
 * Loads a scene's localization section into its Localization service and dumps the language in
 * use. The section's object, given in place or read from a file, goes to loadContent, which checks
 * the keys and applies the languages before the terms, since addTerm refuses a text in a language
 * that is not offered. The first error ends the load, and what was applied before it stays.
 */
#include "platform/localization/internal/localization_section.h"

#include <nlohmann/json.hpp>

#include "platform/core/wording.h"
#include "platform/scene_files/content_context.h"
#include "platform/scene_files/json_keys.h"
#include "platform/scene_files/json_text.h"
#include "platform/files/data_folder.h"
#include "platform/localization/localization.h"

namespace adv {
namespace {

using nlohmann::json;

Result<std::vector<std::string>> names(const json& list, std::string_view key) {
  if (!list.is_array()) return fail(inQuotes(key) + " must be a list of language names");
  std::vector<std::string> out;
  for (auto& item : list) {
    if (!item.is_string()) return fail(inQuotes(key) + " must be a list of language names");
    out.push_back(item.get<std::string>());
  }
  return out;
}

Result<void> loadTerms(const json& terms, Localization& localization) {
  if (!terms.is_object()) return fail("\"terms\" must be an object of term: {language: text}");
  for (auto& [key, texts] : terms.items()) {
    if (!texts.is_object())
      return fail("term " + inQuotes(key) + " must be an object of language: text");
    std::map<std::string, std::u16string> byLanguage;
    for (auto& [language, text] : texts.items()) {
      if (!text.is_string())
        return fail("term " + inQuotes(key) + ": the " + language + " text must be a string");
      byLanguage.emplace(language, textFromJson(text.get<std::string>()));
    }
    if (auto r = localization.addTerm(key, std::move(byLanguage)); !r) return r;
  }
  return {};
}

Result<void> loadContent(const json& content, Localization& localization) {
  if (!content.is_object())
    return fail(
        "expected an object with \"languages\", \"disabled\" and \"terms\", or a file name");
  if (auto r = checkKeys(content, {.known = {"languages", "disabled", "terms"}, .marked = true});
      !r)
    return r;
  // With neither key, setLanguages is not called, so the scene keeps the languages and the current
  // choice it already has.
  if (content.contains("languages") || content.contains("disabled")) {
    // The list in force stands in when only "disabled" is given. The disabled set has no such
    // default: with only "languages" given, it is replaced by an empty one.
    std::vector<std::string> offered = localization.languages();
    if (auto it = content.find("languages"); it != content.end()) {
      auto list = names(*it, "languages");
      if (!list) return fail(list.error());
      offered = std::move(*list);
    }
    std::set<std::string> disabled;
    if (auto it = content.find("disabled"); it != content.end()) {
      auto list = names(*it, "disabled");
      if (!list) return fail(list.error());
      // The set merges a name repeated in "disabled", whereas one repeated in "languages" is
      // refused by setLanguages.
      disabled = {list->begin(), list->end()};
    }
    if (auto r = localization.setLanguages(std::move(offered), std::move(disabled)); !r) return r;
  }
  if (auto it = content.find("terms"); it != content.end()) return loadTerms(*it, localization);
  return {};
}

}  // namespace

Result<void> loadLocalizationSection(const json& section, ContentContext& context) {
  auto& localization = context.scene().service<Localization>();
  // Only the section itself may be a file name: a file's content goes straight to loadContent,
  // where a bare string fails the object check.
  if (!section.is_string()) return loadContent(section, localization);
  std::string path = dataFilePath(section.get<std::string>());
  auto file = readJsonFile(path);
  if (!file) return fail(file.error());
  // The path is put in front so that an error in the content tells which file it came from.
  if (auto r = loadContent(*file, localization); !r) return fail(path + ": " + r.error());
  return {};
}

void dumpLocalizationSection(const Scene& scene, json& out) {
  auto* localization = scene.findService<Localization>();
  if (!localization) return;  // null: the scene never used its languages
  // Asking for the language settles it if nothing has yet, just as a first use by the scene would.
  out = {{"language", localization->currentLanguage()},
         {"code", localization->currentLanguageCode()}};
}

}  // namespace adv
