/*
 * Builds the JSON steps of a recorded input and writes a list of them to disk. The builders hand
 * their action to one helper, which sets the outer shape, so a builder decides just the key and
 * the form of its value. One phase table serves both directions, so a phase name written by
 * touch() is one that phaseNamed() turns back into the same phase.
 */
#include "apps/input_steps.h"

#include <array>
#include <fstream>
#include <utility>

#include "platform/text/utf.h"

namespace adv::steps {
namespace {

using nlohmann::json;

constexpr std::array<std::pair<std::string_view, TouchPhase>, 5> kPhases = {{
    {"began", TouchPhase::Began},
    {"moved", TouchPhase::Moved},
    {"stationary", TouchPhase::Stationary},
    {"ended", TouchPhase::Ended},
    {"canceled", TouchPhase::Canceled},
}};

json step(int64_t frame, std::string_view key, json value) {
  // Each inner pair starts with a string, so nlohmann::json makes an object of the list: step(12,
  // "mouseDown", 0) gives {"frame": 12, "mouseDown": 0}.
  return {{"frame", frame}, {std::string(key), std::move(value)}};
}

}  // namespace

std::string_view phaseName(TouchPhase phase) {
  for (auto& [name, p] : kPhases)
    if (p == phase) return name;
  return "canceled";
}

Result<TouchPhase> phaseNamed(std::string_view name) {
  for (auto& [n, phase] : kPhases)
    if (n == name) return phase;
  return fail("no touch phase named " + std::string(name));
}

json mouse(int64_t frame, Vector2 position) {
  // Two numbers in braces become an array, [x, y], since neither is a string key.
  return step(frame, "mouse", {position.x, position.y});
}
json mouseDown(int64_t frame, int button) {
  return step(frame, "mouseDown", button);
}
json mouseUp(int64_t frame, int button) {
  return step(frame, "mouseUp", button);
}
json wheel(int64_t frame, float amount) {
  return step(frame, "wheel", amount);
}
json key(int64_t frame, std::string_view name) {
  return step(frame, "key", name);
}
json touch(int64_t frame, const Touch& t) {
  return step(frame, "touch",
              {{"id", t.fingerId},
               {"position", {t.position.x, t.position.y}},
               {"phase", phaseName(t.phase)}});
}
json text(int64_t frame, std::u16string_view typed) {
  return step(frame, "text", utf16ToUtf8(typed));
}
json composition(int64_t frame, std::u16string_view composing) {
  // Shares the key of typed text but wraps the string in an object, {"composition": "ab"} against
  // plain "ab", which keeps the two apart.
  return step(frame, "text", {{"composition", utf16ToUtf8(composing)}});
}
json screen(int64_t frame, int width, int height) {
  return step(frame, "screen", {width, height});
}

Result<void> writeFile(const std::string& path, const std::vector<json>& steps) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << "[";
  // The comma goes before each step but the first, so an empty list still yields a valid empty
  // array.
  for (size_t i = 0; i < steps.size(); ++i) file << (i ? ",\n  " : "\n  ") << steps[i].dump();
  file << "\n]\n";
  // Closing flushes what is buffered, so the check below also catches a late write error, besides
  // a failed open.
  file.close();
  if (!file) return fail("cannot write " + path);
  return {};
}

}  // namespace adv::steps
