#pragma once
// One finding of the content checks: where it is (file, object path, component, field and a
// detail such as the state), what kind it is, and the sentence that explains it.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace adv {

enum class FindingSeverity { Error, Warning };

struct Finding {
  FindingSeverity severity = FindingSeverity::Warning;
  std::string kind;  // a name of warning_kinds.h; "load" for a refused file
  std::string file;
  size_t line = 0, column = 0;  // where in the file, 0 when not known
  std::string at;         // an object path, or a scene section ("globals"); "" for none
  std::string component;  // "component 3 (Fsm)", "" for none
  std::string field;      // "" for none
  std::string detail;     // "state \"Lost\"", "" for none
  std::string name;       // what the finding is about (a state, event, tag...): silences match it
  std::string message;
};

// "room.json:12:5: /Door: component 3 (Fsm): field "states": state "Lost": warning: ... [kind]"
std::string findingLine(const Finding& finding);
nlohmann::ordered_json findingJson(const Finding& finding);

}  // namespace adv
