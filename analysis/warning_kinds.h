#pragma once
// The kinds of warning `adventure check` gives, by the names findings and silences use.
#include <span>
#include <string>
#include <string_view>

namespace adv {

struct WarningKind {
  std::string_view name;
  std::string_view summary;
};

namespace warnings {
inline constexpr std::string_view kUnreachableState = "unreachable-state";
inline constexpr std::string_view kUnraisedEvent = "unraised-event";
inline constexpr std::string_view kCallArguments = "call-arguments";
inline constexpr std::string_view kInactiveTarget = "inactive-target";
inline constexpr std::string_view kMissingCompanion = "missing-companion";
inline constexpr std::string_view kUndeclaredSortingLayer = "undeclared-sorting-layer";
inline constexpr std::string_view kUnusedTag = "unused-tag";
inline constexpr std::string_view kMissingTag = "missing-tag";
inline constexpr std::string_view kVariableNeverWritten = "variable-never-written";
inline constexpr std::string_view kVariableNeverRead = "variable-never-read";
inline constexpr std::string_view kMissingScene = "missing-scene";
}  // namespace warnings

// Every kind, in the order the docs list them.
std::span<const WarningKind> warningKinds();
bool isWarningKind(std::string_view name);

}  // namespace adv
