/*
 * Builds Markdown text from the type registry and writes it to disk. typePages walks the registry
 * once, skips types that are not components or have no family, and appends a section for each
 * other type to its family's page. writeTypePages takes the finished map and saves one file per
 * entry, in file name order, into a folder that must exist beforehand. Sections within a page
 * follow the order of types.all().
 */
#include "apps/type_pages.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include "apps/types_command.h"
#include "platform/scene_files/content_context.h"
#include "platform/scene_files/json_text.h"
#include "platform/reflect/type_registry.h"

namespace adv {
namespace {

// A table cell: "|" would end it.
std::string cell(std::string text) {
  // The position moves on by 2, past the backslash and the bar just written; otherwise the same
  // bar would be found again without end. "a|b" becomes "a\|b".
  for (size_t at = 0; (at = text.find('|', at)) != std::string::npos; at += 2)
    text.replace(at, 1, "\\|");
  return "`" + text + "`";
}

std::string operationLine(const OperationInfo& op) {
  std::string line = op.name + "(";
  for (size_t i = 0; i < op.params.size(); ++i) {
    const ParamInfo& p = op.params[i];
    line += (i ? ", " : "") + p.name + ": " + p.type.describe();
    if (p.defaultValue) line += " = " + writeJson(valueToJson(*p.defaultValue, &p.type), -1);
  }
  line += ")";
  if (op.result.kind != ValueKind::None) line += " -> " + op.result.describe();
  return line;
}

void describe(const TypeRegistry& types, const TypeInfo& t, std::string& page) {
  page += "\n## " + t.name + "\n\n";
  if (!t.summary.empty()) page += t.summary + "\n\n";
  // A dash stands for each field until the callback below fills in its value.
  std::vector<std::string> shown(t.fields.size(), "-");
  types.withDefaultInstance(t, [&](const Object& instance) {
    for (size_t i = 0; i < t.fields.size(); ++i) shown[i] = fieldValueText(t.fields[i], instance);
  });
  page += "| field | kind | default |\n|---|---|---|\n";
  for (size_t i = 0; i < t.fields.size(); ++i) {
    const FieldInfo& f = t.fields[i];
    page += "| " + f.name + " | " + f.type.describe() + " | " + cell(shown[i]) +
            (f.set || f.loadJson ? "" : " (read-only)") + " |\n";
  }
  if (!t.operations.empty()) {
    page += "\nOperations:\n\n";
    for (auto& op : t.operations) page += "- `" + operationLine(op) + "`\n";
  }
  if (!t.events.empty()) {
    page += "\nEvents sent:\n\n";
    for (auto& [event, when] : t.events) page += "- \"" + event + "\": " + when + "\n";
  }
  // An empty list adds nothing, its title included.
  auto list = [&](const char* title, const std::vector<std::string>& items, bool quoted) {
    if (items.empty()) return;
    page += std::string("\n") + title + "\n\n";
    for (auto& item : items) page += "- " + (quoted ? "\"" + item + "\"" : "`" + item + "`") + "\n";
  };
  std::vector<std::string> companions;
  for (auto& c : t.companions) companions.push_back(c.type);
  list("Needs on its object:", companions, false);
  list("Tags looked for:", t.tagsLookedFor, true);
  list("Variables read by name:", t.variablesRead, true);
}

}  // namespace

std::map<std::string, std::string> typePages(const TypeRegistry& types) {
  std::map<std::string, std::string> pages;
  for (const TypeInfo* t : types.all()) {
    if (t->category != TypeCategory::Component || t->family.empty()) continue;
    std::string& page = pages[t->family + ".md"];
    // An empty page is one that the [] above has just made, so the heading is written once, before
    // the family's first type.
    if (page.empty())
      page = "# Components: " + t->family + "\n\n<!-- Generated from the type registry by `" +
             std::string(kTypePagesCommand) + "`; edit the types' reflect(), not this page. -->\n";
    describe(types, *t, page);
  }
  return pages;
}

Result<void> writeTypePages(const TypeRegistry& types, const std::string& folder) {
  if (!std::filesystem::is_directory(folder)) return fail(folder + " is not a folder");
  for (auto& [name, text] : typePages(types)) {
    std::string path = (std::filesystem::path(folder) / name).string();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // The text may still sit in the stream's buffer, so only the flush shows whether it was
    // written. A file that did not open fails here too. Pages saved before the failure stay on
    // disk.
    if (!out.flush()) return fail(path + ": cannot be written");
  }
  return {};
}

}  // namespace adv
