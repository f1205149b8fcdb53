// The committed docs pages of the component families are what the generator writes now:
// a type, field or default changed without regenerating them fails here.
#include "apps/type_pages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "apps/gameplay_types.h"
#include "platform/reflect/type_registry.h"

namespace adv {
namespace {

TEST(TypePages, TheCommittedPagesAreWhatTheGeneratorWrites) {
  TypeRegistry types;
  registerAllTypes(types);
  auto pages = typePages(types);
  ASSERT_FALSE(pages.empty());
  const std::filesystem::path folder = std::filesystem::path(ADVENTURE_SOURCE_DIR) / "docs/types";
  for (auto& [name, text] : pages) {
    std::ifstream in(folder / name, std::ios::binary);
    std::stringstream committed;
    committed << in.rdbuf();
    EXPECT_EQ(committed.str(), text) << name << " is stale: run " << kTypePagesCommand;
  }
  for (auto& entry : std::filesystem::directory_iterator(folder))
    EXPECT_TRUE(pages.count(entry.path().filename().string()))
        << entry.path().filename() << " lists no family the registry has";
  EXPECT_NE(pages["ui.md"].find("| raycastTarget | bool | `true` |"), std::string::npos);
  EXPECT_NE(pages["audio.md"].find("`playOneShot(clip: string, volumeScale: float = 1)`"),
            std::string::npos);
}

}  // namespace
}  // namespace adv
