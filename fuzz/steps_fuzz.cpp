// A steps file, checked against the demo room and, when it is accepted, played for the frames
// of its steps (at most 40 of them).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "apps/input_script.h"
#include "fuzz/fuzz_kit.h"
#include "platform/scene_files/scene_loader.h"

namespace {
constexpr int64_t kMaxFramesPlayed = 40;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace adv;
  static const std::string room = fuzz::contentText("room.json");
  fuzz::RunScope run;
  auto scene = loadSceneText(room, fuzz::contentFolder() + "/room.json", contentTypes());
  if (!scene) {  // the demo room always loads
    std::fprintf(stderr, "%s\n", scene.error().c_str());
    std::abort();
  }
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto script = InputScript::read(text, "fuzzed.steps.json", **scene, contentTypes());
  if (!script) return 0;
  const TypeRegistry& types = contentTypes();
  int64_t frames = std::min(script->lastFrame() + 1, kMaxFramesPlayed);
  for (int64_t n = 0; n < frames; ++n) {
    script->applyBeforeFrame(n, **scene, types);
    (*scene)->beginFrame(n, static_cast<double>(n) * fuzz::kFrameTime, fuzz::kFrameTime);
    script->applyInFrame(n, **scene, types);
    (*scene)->runFrameBody();
  }
  return 0;
}
