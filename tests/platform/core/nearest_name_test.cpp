#include "platform/core/nearest_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace adv {
namespace {

TEST(NearestName, SuggestsOnlyALikelySlip) {
  const std::vector<std::string> types{"BoxCollider", "BoxCollider2D", "Camera", "Image", "Text"};
  struct Case {
    const char* name;
    const char* suggestion;  // "" none
  } cases[] = {
      {"BoxColider", "BoxCollider"},       // a letter left out
      {"boxcollider2d", "BoxCollider2D"},  // letter case is no edit
      {"Cmaera", "Camera"},                // two letters swapped: one edit
      {"Imgae", "Image"},
      {"Txt", "Text"},
      {"Tex", "Text"},
      {"Xy", ""},             // one letter in two differs: a different name
      {"T", ""},              // a single letter suggests nothing
      {"Collider", ""},       // three edits from BoxCollider is too far for 8 letters
      {"Camera", ""},         // known as written
      {"SphereCollider", ""}  // not near anything
  };
  for (auto& c : cases) {
    auto near = nearestName(c.name, types);
    EXPECT_EQ(near.value_or(""), c.suggestion) << c.name;
  }
}

TEST(NearestName, TheHintEndsAMessage) {
  const std::vector<std::string> fields{"enabled", "color", "raycastTarget"};
  EXPECT_EQ(nameHint("colr", fields), " (did you mean color?)");
  EXPECT_EQ(nameHint("colr", fields, "fields"),
            " (did you mean color? fields: enabled, color, raycastTarget)");
  EXPECT_EQ(nameHint("speed", fields, "fields"), " (fields: enabled, color, raycastTarget)");
  EXPECT_EQ(nameHint("speed", fields), "");
  EXPECT_EQ(nameHint("speed", {}, "parameters"), " (parameters: none)");
  // The one shape of a message about an unknown key or field.
  EXPECT_EQ(unknownName("field", "colr", fields),
            R"(unknown field "colr" (did you mean color? fields: enabled, color, raycastTarget))");
}

}  // namespace
}  // namespace adv
