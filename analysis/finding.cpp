#include "analysis/finding.h"

#include "platform/core/wording.h"

namespace adv {

std::string findingLine(const Finding& f) {
  std::string line = f.file;
  if (f.line) line += ":" + std::to_string(f.line) + ":" + std::to_string(f.column);
  auto part = [&](const std::string& text) {
    if (!text.empty()) line += ": " + text;
  };
  part(f.at);
  part(f.component);
  if (!f.field.empty()) part("field " + inQuotes(f.field));
  part(f.detail);
  if (f.severity == FindingSeverity::Error) {
    part(f.message);
    return line;
  }
  return line + ": warning: " + f.message + " [" + f.kind + "]";
}

nlohmann::ordered_json findingJson(const Finding& f) {
  nlohmann::ordered_json j;
  j["severity"] = f.severity == FindingSeverity::Error ? "error" : "warning";
  j["kind"] = f.kind;
  j["file"] = f.file;
  j["line"] = f.line ? nlohmann::ordered_json(f.line) : nlohmann::ordered_json();
  j["column"] = f.column ? nlohmann::ordered_json(f.column) : nlohmann::ordered_json();
  j["at"] = f.at;
  j["component"] = f.component;
  j["field"] = f.field;
  j["detail"] = f.detail;
  j["name"] = f.name;
  j["message"] = f.message;
  return j;
}

}  // namespace adv
