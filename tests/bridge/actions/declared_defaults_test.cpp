// The bridge actions whose parameters start as something other than none: a new action
// (as a state machine gets it, reset included) holds the declared value.
#include <gtest/gtest.h>

#include <string>

#include "bridge/actions/get_rotation_advanced.h"
#include "tests/bridge/actions/bridge_action_kit.h"

namespace adv {
namespace {

TEST(BridgeActionDefaults, NewActionsHoldTheirDeclaredDefaults) {
  const Value oneEmptySlot(ValueArray{{Value()}});
  struct Case {
    const char* type;
    const char* field;
    Value expected;
  };
  const Case cases[] = {
      {"SetEventArray", "copyValues", Value(true)},
      {"GetEventPropertiesPlus", "keys", oneEmptySlot},
      {"GetEventPropertiesPlus", "datas", oneEmptySlot},
      {"GetRotationAdvanced", "space", Value(static_cast<int>(RotationSpace::World))},
      {"GetRotationAdvanced", "everyFrame", Value(false)},
  };
  const TypeRegistry& types = testkit::bridgeActionTypes();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + "." + c.field);
    const TypeInfo* info = types.find(c.type);
    ASSERT_NE(info, nullptr);
    bool seen = false;
    for (const auto& [name, value] : types.defaults(*info))
      if (name == c.field) {
        seen = true;
        EXPECT_TRUE(value == c.expected);
      }
    EXPECT_TRUE(seen);
  }
}

}  // namespace
}  // namespace adv
