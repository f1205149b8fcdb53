/*
 * Turns run counts into the fixed words that the SVG drawing both writes as classes and compares
 * to choose its colours, so a word changed here must change there too.
 */
#include "platform/graphs/state_machine_graph.h"

namespace adv {

std::string_view reachClass(const StateMachineDrawing& drawing,
                            const StateMachineDrawing::State& s) {
  if (!drawing.counted) return "unmeasured";
  if (s.entered == 0) return "never";
  if (s.entered == 1) return "once";
  return s.entered < 10 ? "few" : "many";
}

std::string_view takenClass(const StateMachineDrawing& drawing,
                            const StateMachineDrawing::Transition& t) {
  if (!drawing.counted) return "unmeasured";
  return t.taken ? "taken" : "untaken";
}

}  // namespace adv
