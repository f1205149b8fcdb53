#include <string>

#include <gtest/gtest.h>

#include "platform/fsm/fsm.h"
#include "tests/support/loaded_scene.h"
#include "tests/temp_dir.h"

namespace adv {
namespace {

// The check counts these events as raised without a scene field naming them, so authors
// need them listed.
TEST(EngineEventsPage, ListsEveryEventATypeSendsOnItsOwn) {
  std::string page =
      testing::readFile(std::string(ADVENTURE_SOURCE_DIR) + "/docs/engine-events.md");
  ASSERT_FALSE(page.empty());
  auto listed = [&](std::string_view event, std::string_view by) {
    EXPECT_NE(page.find("| \"" + std::string(event) + "\" |"), std::string::npos)
        << "docs/engine-events.md does not list \"" << event << "\" of " << by;
  };
  listed(Fsm::kFinished, "the state-machine runtime");
  for (const TypeInfo* type : testkit::allTypes().all())
    for (auto& [event, when] : type->events) listed(event, type->name);
}

}  // namespace
}  // namespace adv
