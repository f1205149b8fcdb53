#pragma once
// Where in its scene file a finding is: the line and column of the most precise node its
// place names (the object, its component, the field, then a state, action, parameter,
// transition or variable of a state machine), and, for a load error, its place read back
// from the loader's message.
#include <vector>

#include <nlohmann/json.hpp>

#include "analysis/finding.h"

namespace adv {

class JsonPositions;

// Sets line and column of each finding from the scene file's parsed text.
void placeFindings(std::vector<Finding>& findings, const nlohmann::json& root,
                   const JsonPositions& positions);

// A load error's line, column, object path, component and field, read from its message
// ("room.json:12:5: /Door: component 0 (Fsm): field "states": ...").
void placeLoadError(Finding& error);

}  // namespace adv
