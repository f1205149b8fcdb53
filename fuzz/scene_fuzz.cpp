// A scene file: loaded through the scene loader and, when it loads, run for a few frames.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_kit.h"
#include "platform/scene_files/scene_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace adv;
  fuzz::RunScope run;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto scene = loadSceneText(text, fuzz::contentFolder() + "/fuzzed.json", contentTypes());
  if (scene) fuzz::runFrames(**scene, 0, 12);
  return 0;
}
