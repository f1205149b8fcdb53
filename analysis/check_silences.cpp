/*
 * Reads a scene's list of silenced warnings into the scene's CheckSilences service, and answers
 * whether a given finding matches an entry there. The section loader validates one item at a time
 * and appends it only once it has passed, so a bad item ends the load with its index while the
 * items before it stay in the service. Matching is by exact text, so an entry must spell kind,
 * place and name just as the finding does.
 */
#include "analysis/check_silences.h"

#include <algorithm>
#include <vector>

#include "analysis/warning_kinds.h"
#include "platform/scene_files/content_context.h"
#include "platform/scene_files/json_keys.h"
#include "platform/scene_files/json_text.h"
#include "platform/core/nearest_name.h"
#include "platform/core/wording.h"

namespace adv {
namespace {

using nlohmann::json;

Result<CheckSilence> readSilence(const json& j) {
  if (!j.is_object())
    return fail("expected {\"warning\": kind, \"at\": path, \"name\": ...}, got " + j.dump());
  if (auto r = checkKeys(j, {.known = {"warning", "at", "name"}, .marked = true}); !r)
    return fail(r.error());
  CheckSilence s;
  for (auto& [key, value] : j.items()) {
    std::string* slot = key == "warning" ? &s.warning : key == "at" ? &s.at : &s.name;
    if (!value.is_string())
      return fail(inQuotes(key) + ": expected string, got " + std::string(jsonKindName(value)));
    *slot = value.get<std::string>();
  }
  if (s.warning.empty()) return fail(inQuotes("warning") + " must name the kind of warning");
  // Refusing an unknown kind here turns a misspelling into a load error with a hint, where it
  // would otherwise be an entry that matches nothing.
  if (!isWarningKind(s.warning)) {
    std::vector<std::string> names;
    for (auto& k : warningKinds()) names.emplace_back(k.name);
    return fail("unknown warning " + inQuotes(s.warning) + nameHint(s.warning, names, "warnings"));
  }
  if (s.at.empty())
    return fail(inQuotes("at") + " must name the object path or section of the warning");
  return s;
}

}  // namespace

Result<void> loadCheckSilenceSection(const json& j, ContentContext& context) {
  if (!j.is_array()) return fail("expected a list, got " + std::string(jsonKindName(j)));
  auto& silences = context.scene().service<CheckSilences>();
  for (size_t i = 0; i < j.size(); ++i) {
    auto s = readSilence(j[i]);
    if (!s) return fail("item " + std::to_string(i) + ": " + s.error());
    silences.entries.push_back(std::move(*s));
  }
  return {};
}

bool CheckSilences::silences(const Finding& f) const {
  return std::any_of(entries.begin(), entries.end(), [&](const CheckSilence& s) {
    // An empty name widens the entry to the whole place: {"unused-tag", "/Door", ""} covers each
    // unused-tag finding at /Door, but none at /Door/Knob.
    return s.warning == f.kind && s.at == f.at && (s.name.empty() || s.name == f.name);
  });
}

}  // namespace adv
