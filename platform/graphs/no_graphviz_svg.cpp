#include "platform/graphs/state_machine_graph.h"

// A build without Graphviz (ADVENTURE_GRAPHVIZ off, as the arm64 cross build is: Debian's
// arm64 Graphviz cannot be installed beside the build machine's own) draws no graph; the
// report page shows this in each graph's place.
namespace adv {

Result<std::string> stateMachineSvg(const StateMachineDrawing&) {
  return fail("this build draws no graphs: it was made without Graphviz (ADVENTURE_GRAPHVIZ)");
}

}  // namespace adv
