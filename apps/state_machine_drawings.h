#pragma once
// The state machines of a game, ready to draw: every state machine of the given scenes
// (loaded as `adventure check` loads them, without running a frame), with the counts of
// coverage reports added up, and the states the content check finds no way into flagged.
// State machines that only a coverage report names (of a scene not given) are drawn from
// the report alone, without a start state.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/result.h"
#include "platform/graphs/state_machine_graph.h"

namespace adv {

class TypeRegistry;

struct DrawingSources {
  std::vector<std::string> scenes;
  std::vector<std::string> coverageFiles;  // reports of `--coverage`, read and added up
  std::vector<nlohmann::json> coverage;    // reports already in memory
};

// The drawings by object path, then name. A scene that does not load, or a coverage file
// that cannot be read, is an error naming it.
Result<std::vector<StateMachineDrawing>> stateMachineDrawings(const DrawingSources& sources,
                                                              const TypeRegistry& types);

}  // namespace adv
