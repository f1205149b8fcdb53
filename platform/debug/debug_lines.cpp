/*
 * Stores drawn lines in a queue, in the order added, and decides by frame number and scaled time
 * which still show. drawLine adds, beforeUpdate removes expired lines, and lines filters again,
 * since time may pass an expiry between removals. dumpSection writes the filtered list as JSON.
 */
#include "platform/debug/debug_lines.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/scene_files/content_context.h"
#include "platform/log/log.h"

namespace adv {

namespace {

}  // namespace

bool DebugLines::drawLine(Vector3 start, Vector3 end, Color color, float duration) {
  if (!isFinite(start) || !isFinite(end) || std::isnan(duration) || std::isinf(duration)) {
    engineLog().warning("debug line refused: its end points and lifetime must be finite");
    return false;
  }
  if (lines_.size() >= kMaxLines) {
    if (!warnedFull_)
      engineLog().warningf("more than {} debug lines: the oldest make way for new ones", kMaxLines);
    warnedFull_ = true;
    lines_.pop_front();
  }
  const Time& time = scene_.time();
  // Only the expiry uses the clamped value; the line keeps duration as asked. Drawn at 10 with
  // 0.5, it expires at 10.5; with -1, at 10.
  float lifetime = std::max(duration, 0.0f);
  lines_.push_back(
      {start, end, color, duration, time.timeAsDouble() + lifetime, time.frameCount()});
  return true;
}

bool DebugLines::showing(const DebugLine& line) const {
  const Time& time = scene_.time();
  // The frame test is what shows a line of lifetime 0, whose expiry is already reached when it is
  // drawn.
  return line.frame == time.frameCount() || time.timeAsDouble() < line.expiresAt;
}

std::vector<DebugLine> DebugLines::lines() const {
  std::vector<DebugLine> out;
  for (const auto& line : lines_)
    if (showing(line)) out.push_back(line);
  return out;
}

void DebugLines::beforeUpdate() {
  std::erase_if(lines_, [&](const DebugLine& line) { return !showing(line); });
}

void DebugLines::dumpSection(const Scene& scene, nlohmann::json& out) {
  out = nlohmann::json::array();
  const auto* service = scene.findService<DebugLines>();
  // Without the service the section is an empty array.
  if (!service) return;
  double now = scene.time().timeAsDouble();
  for (const auto& line : service->lines()) {
    float remaining = static_cast<float>(std::max(0.0, line.expiresAt - now));
    out.push_back({{"start", valueToJson(line.start)},
                   {"end", valueToJson(line.end)},
                   {"color", valueToJson(line.color)},
                   {"duration", valueToJson(line.duration)},
                   {"remaining", valueToJson(remaining)}});
  }
}

}  // namespace adv
