#pragma once
// What an "until" step of a steps file waits for (input_script.h):
//   {"state": FSM, "is": "Open"}                 a state machine is in a state
//   {"log": "text"}                              a log line holding the text has appeared
//   {"variable": "name", "of": FSM, "is": v}     a state machine's variable has a value
//   {"global": "name", "is": v}                  a global variable has a value
//   {"active": OBJECT}, {"active": OBJECT, "is": false}
//                                                an object is (or is not) active in the scene
// FSM is a path to a state machine ("/Door#Fsm", "/Door#Fsm:State", or "/Door" for the
// object's first). A value is written as the dump writes it and compared, converted to the
// variable's kind, exactly. Paths are looked up anew at each test, so that an object made or
// loaded later counts; what the starting scene holds is checked when the steps are read.
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/result.h"

namespace adv {

class Scene;
class TypeRegistry;

class StepCondition {
 public:
  // Reads a condition. Names the scene has are checked against it (a missing path, state or
  // variable is an error) unless `mayLoadScenes` and the path is not in the scene.
  static Result<StepCondition> read(const nlohmann::json& j, Scene& scene,
                                    const TypeRegistry& types, bool mayLoadScenes);

  // Whether it holds in the scene as it is now (a log condition never does: the script
  // watches the log for it).
  bool holds(Scene& scene, const TypeRegistry& types) const;
  // What it waits for: "/Door#Fsm in state "Open"".
  std::string describe() const;
  // What is the case instead, for a message: "it is in "Closed"".
  std::string instead(Scene& scene, const TypeRegistry& types) const;

  // The text of a log condition, empty for the others.
  const std::string& logText() const { return logText_; }

 private:
  enum class Kind { State, Log, Variable, Global, Active };
  Kind kind_ = Kind::State;
  std::string path_;   // state machine or object
  std::string name_;   // state or variable
  std::string logText_;
  nlohmann::json value_;  // variable value as written
  bool active_ = true;
};

}  // namespace adv
