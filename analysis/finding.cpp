/*
 * Turns a finding into a report line or a JSON object. Text taken from files goes through
 * escapeInvalidUtf8 in both forms, since it may hold bytes that are not valid UTF-8.
 */
#include "analysis/finding.h"

#include "platform/core/wording.h"
#include "platform/text/utf.h"

namespace adv {
namespace {

std::string findingText(const Finding& f) {
  std::string line = f.file;
  if (f.line) line += ":" + std::to_string(f.line) + ":" + std::to_string(f.column);
  // Skipping empty parts keeps the line free of doubled ": " separators.
  auto part = [&](const std::string& text) {
    if (!text.empty()) line += ": " + text;
  };
  part(f.at);
  part(f.component);
  if (!f.field.empty()) part("field " + inQuotes(f.field));
  part(f.detail);
  // Errors end with the bare message; the kind in brackets is given for warnings, whose silences
  // need it.
  if (f.severity == FindingSeverity::Error) {
    part(f.message);
    return line;
  }
  return line + ": warning: " + f.message + " [" + f.kind + "]";
}

}  // namespace

// Findings quote file names and content as read; a report line is well-formed text.
std::string findingLine(const Finding& f) {
  return escapeInvalidUtf8(findingText(f));
}

nlohmann::ordered_json findingJson(const Finding& f) {
  nlohmann::ordered_json j;
  j["severity"] = f.severity == FindingSeverity::Error ? "error" : "warning";
  j["kind"] = f.kind;
  j["file"] = escapeInvalidUtf8(f.file);
  // An unknown position becomes null, so a reader cannot take 0 for a real line.
  j["line"] = f.line ? nlohmann::ordered_json(f.line) : nlohmann::ordered_json();
  j["column"] = f.column ? nlohmann::ordered_json(f.column) : nlohmann::ordered_json();
  j["at"] = escapeInvalidUtf8(f.at);
  j["component"] = escapeInvalidUtf8(f.component);
  j["field"] = escapeInvalidUtf8(f.field);
  j["detail"] = escapeInvalidUtf8(f.detail);
  j["name"] = escapeInvalidUtf8(f.name);
  j["message"] = escapeInvalidUtf8(f.message);
  return j;
}

}  // namespace adv
