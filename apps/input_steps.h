#pragma once
// Writing steps of the steps file that input_script.h reads: each is {"frame": N, key: value}
// with one action, in the form the reader takes. The window player records its input with
// these, and feeds it to the engine through the reader, so a recording replays exactly.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/result.h"
#include "platform/input/input.h"

namespace adv::steps {

// The names of touch phases in steps files ("began", "moved", ...).
std::string_view phaseName(TouchPhase phase);
Result<TouchPhase> phaseNamed(std::string_view name);

nlohmann::json mouse(int64_t frame, Vector2 position);
nlohmann::json mouseDown(int64_t frame, int button);
nlohmann::json mouseUp(int64_t frame, int button);
nlohmann::json wheel(int64_t frame, float amount);
nlohmann::json key(int64_t frame, std::string_view name);
nlohmann::json touch(int64_t frame, const Touch& touch);
nlohmann::json text(int64_t frame, std::u16string_view typed);
nlohmann::json composition(int64_t frame, std::u16string_view composing);
nlohmann::json screen(int64_t frame, int width, int height);

// Writes a steps file, one step a line; the error says the file cannot be written.
Result<void> writeFile(const std::string& path, const std::vector<nlohmann::json>& steps);

}  // namespace adv::steps
