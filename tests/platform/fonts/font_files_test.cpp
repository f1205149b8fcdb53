// Font files named by content: from the scene's folder (the working directory for a scene
// named without a folder), then the system's; a missing one names every path looked at.
#include "platform/fonts/font_library.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/log/log.h"
#include "tests/temp_dir.h"

namespace adv {
namespace {

TEST(FontFiles, AFontBesideASceneNamedWithoutAFolderIsFound) {
  testing::TempDir dir;
  std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                             dir.file("HouseFont.ttf"));
  const auto before = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  ScopedLogCapture log;
  FontFace* found = FontLibrary::instance().face("HouseFont.ttf", "", 12, false, false);
  FontLibrary::instance().face("Missing.ttf", "", 12, false, false);
  std::filesystem::current_path(before);
  EXPECT_NE(found, nullptr);
  ASSERT_EQ(log->entries.size(), 1u) << "only the missing font is an error";
  EXPECT_EQ(log->entries[0].text,
            "error: Fonts: no font file Missing.ttf (looked for Missing.ttf, "
            "/usr/share/fonts/truetype/dejavu/Missing.ttf, /usr/share/fonts/truetype/wqy/Missing.ttf); "
            "drawing with DejaVuSans.ttf");
}

}  // namespace
}  // namespace adv
