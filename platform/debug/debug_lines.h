#pragma once
// Debug lines kept by the engine for a development overlay: each has two end points, a colour
// and a lifetime in seconds of scaled time. A line with lifetime 0 (or less) shows in the
// frame it was drawn in only; a longer one shows while the scene's time is before its
// expiry. State dumps list the lines still showing under "debugLines".
#include <cstdint>
#include <deque>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/math/math.h"
#include "platform/scene/scene.h"

namespace adv {

struct DebugLine {
  Vector3 start;
  Vector3 end;
  Color color;
  float duration = 0;    // as asked, in seconds
  double expiresAt = 0;  // scaled time at which it stops showing
  int64_t frame = 0;     // the frame it was drawn in
};

class DebugLines : public SceneService {
 public:
  // Lines beyond this many push out the oldest, so that a line drawn every frame with a long
  // lifetime cannot grow without end.
  static constexpr size_t kMaxLines = 65536;

  explicit DebugLines(Scene& scene) : scene_(scene) {}

  // Refused (false, with a warning in the log): an end point or lifetime that is not finite.
  bool drawLine(Vector3 start, Vector3 end, Color color, float duration = 0);
  // The lines showing now.
  std::vector<DebugLine> lines() const;
  void clear() { lines_.clear(); }
  // Puts back a line as a saved game kept it.
  void keep(const DebugLine& line) { lines_.push_back(line); }

  // Drops the lines that have expired, at the start of each frame's updates.
  void beforeUpdate() override;

  static void dumpSection(const Scene& scene, nlohmann::json& out);

 private:
  bool showing(const DebugLine& line) const;

  Scene& scene_;
  std::deque<DebugLine> lines_;
  bool warnedFull_ = false;
};

}  // namespace adv
