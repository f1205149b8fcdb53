// Animator parameters: declared kinds and initial values, access from code and by name.
#include <gtest/gtest.h>

#include "animator_test_kit.h"

namespace adv::testing {
namespace {

// The tests rely on these start values: speed 0.5, direction 2 and die true are expected before
// any write, and no parameter is called "jump".
const char* kController = R"({"parameters": {"speed": {"float": 0.5}, "direction": {"int": 2},
                                              "die": {"bool": true}, "go": {"trigger": false}}})";

TEST(AnimatorParameters, DeclaredValuesAreReadAndWritten) {
  auto scene = loadHero(kController);
  ASSERT_TRUE(scene) << scene.error();
  Animator& a = animatorOf(**scene);
  EXPECT_EQ(a.getFloat("speed"), 0.5f);
  EXPECT_EQ(a.getInteger("direction"), 2);
  EXPECT_TRUE(a.getBool("die"));
  a.setFloat("speed", 1.25f);
  a.setInteger("direction", 3);
  a.setBool("die", false);
  a.setTrigger("go");
  EXPECT_EQ(a.getFloat("speed"), 1.25f);
  EXPECT_EQ(a.getInteger("direction"), 3);
  EXPECT_FALSE(a.getBool("die"));
  // No frame has run since setTrigger, so no transition could have used the trigger up. isSet also
  // returns false for a name it cannot find, so hasParameter below is what tells a reset trigger
  // from a missing one.
  EXPECT_TRUE(isSet(a, "go"));
  a.resetTrigger("go");
  EXPECT_FALSE(isSet(a, "go"));
  EXPECT_TRUE(a.hasParameter("go"));
  EXPECT_FALSE(a.hasParameter("jump"));
}

TEST(AnimatorParameters, UndeclaredOrMismatchedNamesWarnOnceAndChangeNothing) {
  auto scene = loadHero(kController);
  ASSERT_TRUE(scene) << scene.error();
  Animator& a = animatorOf(**scene);
  // Starts after the load, so messages from loading stay out of the exact comparison below.
  ScopedLogCapture log;
  // Each round makes four bad calls, twelve in all, yet the log holds three lines. "jump" is named
  // by both setFloat and getBool and is still reported just once.
  for (int i = 0; i < 3; ++i) {
    a.setFloat("jump", 1);
    EXPECT_FALSE(a.getBool("jump"));
    a.setBool("speed", true);  // a float, not a bool
    a.setTrigger("die");       // a bool, not a trigger
  }
  EXPECT_EQ(a.getFloat("speed"), 0.5f);
  EXPECT_TRUE(a.getBool("die"));
  EXPECT_EQ(log->texts(), (std::vector<std::string>{
                              "warning: Animator /Hero: no parameter named \"jump\"",
                              "warning: Animator /Hero: parameter \"speed\" is a float, not a bool",
                              "warning: Animator /Hero: parameter \"die\" is a bool, not a trigger"}));
  EXPECT_EQ(log->entries[0].level, LogLevel::Warning);
}

TEST(AnimatorParameters, ContentCallsTheOperationsByName) {
  auto scene = loadHero(kController);
  ASSERT_TRUE(scene) << scene.error();
  Animator& a = animatorOf(**scene);
  const TypeRegistry& types = animatorTypes();
  Value setSpeed[] = {Value(u"speed"), Value(2)};  // an int widens to the float
  ASSERT_TRUE(types.call(a, "setFloat", setSpeed));
  Value speed[] = {Value(u"speed")};
  auto got = types.call(a, "getFloat", speed);
  ASSERT_TRUE(got);
  EXPECT_EQ(*got->get<float>(), 2.0f);
  Value go[] = {Value(u"go")};
  ASSERT_TRUE(types.call(a, "setTrigger", go));
  EXPECT_TRUE(isSet(a, "go"));
  // A fraction does not narrow to an int: the call reports failure and direction keeps the 2 it
  // got from the controller.
  Value wrong[] = {Value(u"direction"), Value(1.5f)};
  EXPECT_FALSE(types.call(a, "setInteger", wrong));
  EXPECT_EQ(a.getInteger("direction"), 2);
}

}  // namespace
}  // namespace adv::testing
