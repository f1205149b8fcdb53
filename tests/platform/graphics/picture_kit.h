#pragma once
// Small picture files and pixel probes for tests.
#include <gtest/gtest.h>

#include <vector>

#include "platform/graphics/picture_file.h"
#include "tests/temp_dir.h"

namespace adv {

// Writes a width x height PNG of one colour into the folder and returns its path.
inline std::string writePicture(const testing::TempDir& folder, const std::string& name, int width,
                                int height, Color32 fill = {255, 255, 255, 255}) {
  std::vector<Color32> pixels(static_cast<size_t>(width) * height, fill);
  auto written = savePng(folder.file(name), width, height, pixels);
  EXPECT_TRUE(written) << written.error();
  return folder.file(name);
}

}  // namespace adv
