// The committed docs pages of the component families are what the generator writes now:
// a type, field or default changed without regenerating them fails here.
#include "apps/type_pages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "apps/gameplay_types.h"
#include "apps/types_command.h"
#include "platform/reflect/type_registry.h"

namespace adv {
namespace {

// Generates the docs pages from a registry filled with the program's types and checks them against
// the committed folder in both directions, then looks for a few known lines in the generated text.
// Types have to be registered before typePages is called, as the pages are built from that
// registry.
TEST(TypePages, TheCommittedPagesAreWhatTheGeneratorWrites) {
  TypeRegistry types;
  registerAllTypes(types);
  auto pages = typePages(types);
  ASSERT_FALSE(pages.empty());
  const std::filesystem::path folder = std::filesystem::path(ADVENTURE_SOURCE_DIR) / "docs/types";
  for (auto& [name, text] : pages) {
    // A page missing from the folder reads as empty text and so fails the comparison below. Binary
    // mode keeps line endings as they are on disk.
    std::ifstream in(folder / name, std::ios::binary);
    std::stringstream committed;
    committed << in.rdbuf();
    EXPECT_EQ(committed.str(), text) << name << " is stale: run " << kTypePagesCommand;
  }
  // The other direction: a page left behind after its family is gone would never be visited by the
  // loop above.
  for (auto& entry : std::filesystem::directory_iterator(folder))
    EXPECT_TRUE(pages.count(entry.path().filename().string()))
        << entry.path().filename() << " lists no family the registry has";
  EXPECT_NE(pages["ui.md"].find("| raycastTarget | bool | `true` |"), std::string::npos);
  EXPECT_NE(pages["audio.md"].find("`playOneShot(clip: string, volumeScale: float = 1)`"),
            std::string::npos);
}

TEST(TypePages, ATypeShowsWhatItNeedsLooksForAndSends) {
  TypeRegistry types;
  registerAllTypes(types);
  auto pages = typePages(types);
  const std::string& world = pages["world.md"];
  // Cutting at the heading keeps types listed earlier on the page from satisfying the checks.
  // Without the heading, substr throws and the test fails.
  const std::string mapClicker = world.substr(world.find("## MapClicker"));
  EXPECT_NE(mapClicker.find("Tags looked for:\n\n- \"up\""), std::string::npos) << mapClicker;
  EXPECT_NE(mapClicker.find("Events sent:\n\n- \"quit\""), std::string::npos);
  const std::string& widgets = pages["widgets.md"];
  const std::string typeWriter = widgets.substr(widgets.find("## TypeWriter"));
  EXPECT_NE(typeWriter.find("Needs on its object:\n\n- `Text`"), std::string::npos) << typeWriter;

  // The command prints the same facts in its own layout, with a lower-case heading and an indent
  // instead of a bullet.
  std::ostringstream out, err;
  ASSERT_EQ(describeType(types, "MapClicker", out, err), 0) << err.str();
  EXPECT_NE(out.str().find("tags looked for:\n  \"up\"\n"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace adv
