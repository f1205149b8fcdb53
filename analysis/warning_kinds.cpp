/*
 * Holds the one table of warning kinds, and checks names against it. A kind missing from the table
 * cannot be silenced, because the section loader refuses names that isWarningKind does not know.
 */
#include "analysis/warning_kinds.h"

#include <algorithm>
#include <array>

namespace adv {

std::span<const WarningKind> warningKinds() {
  using namespace warnings;
  // Static storage keeps the returned span valid after the call. The size must equal the number of
  // rows: with too few rows, the rest would be kinds with an empty name, and "" would pass as
  // known.
  static constexpr std::array<WarningKind, 11> kinds = {{
      {kUnreachableState, "a state no transition reaches from the start state"},
      {kUnraisedEvent, "a transition on an event nothing in the scene can raise"},
      {kCallArguments, "a call whose operation is missing or takes other arguments"},
      {kInactiveTarget, "a reference to an object that starts inactive, where it must be active"},
      {kMissingCompanion, "a component without a companion it needs on its object"},
      {kUndeclaredSortingLayer, "a sorting layer used but not declared in \"sortingLayers\""},
      {kUnusedTag, "a gameplay tag carried by an object that nothing looks for"},
      {kMissingTag, "a tag looked for that no object carries"},
      {kVariableNeverWritten, "a variable read but never written"},
      {kVariableNeverRead, "a variable written but never read"},
      {kMissingScene, "a scene load naming a scene file that does not exist"},
  }};
  return kinds;
}

bool isWarningKind(std::string_view name) {
  auto kinds = warningKinds();
  // The comparison is exact and case matters. "load", the kind of a refused file, is not in the
  // table and gives false.
  return std::any_of(kinds.begin(), kinds.end(), [&](auto& k) { return k.name == name; });
}

}  // namespace adv
