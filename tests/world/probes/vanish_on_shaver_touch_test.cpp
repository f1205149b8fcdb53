// Two-dimensional contacts: each logs the other's tag, and an object tagged "shaver" makes
// the listener's object vanish.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/log.h"
#include "tests/support/loaded_scene.h"

namespace adv {
namespace {

using testkit::LoadedScene;

// A static target carrying the listener, and a weightless body with the given tag far away,
// moved onto the target by hand.
std::string contactScene(const std::string& tag, bool trigger) {
  return R"({"objects": [
    {"name": "Target", "components": [{"type": "BoxCollider2D"}, {"type": "TestTrigger2d"}]},
    {"name": "Other", "tag": ")" +
         tag + R"(", "position": [20, 0, 0],
     "components": [{"type": "Rigidbody2D", "gravityScale": 0},
                    {"type": "BoxCollider2D", "isTrigger": )" +
         (trigger ? "true" : "false") + "}]}]}";
}

struct ContactCase {
  const char* tag;
  bool trigger;
  const char* line;
  bool vanishes;
};

TEST(VanishOnShaverTouch, LogsEveryContactAndVanishesOnAShaver) {
  const ContactCase cases[] = {
      {"shaver", true, "shaver trigger", true}, {"shaver", false, "shaver", true},
      {"ball", true, "ball trigger", false},    {"ball", false, "ball", false},
      {"Shaver", false, "Shaver", false},  // tags match exactly
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + (c.trigger ? " trigger" : " collision"));
    ScopedLogCapture log;
    LoadedScene w(contactScene(c.tag, c.trigger));
    w.step(3);
    EXPECT_TRUE(log->entries.empty());
    w.object("/Other").transform().setPosition({0.5f, 0, 0});
    w.step(3);
    EXPECT_EQ(log->texts(), std::vector<std::string>{c.line});
    EXPECT_EQ(w.scene->findByPath("/Target") == nullptr, c.vanishes);
  }
}

}  // namespace
}  // namespace adv
