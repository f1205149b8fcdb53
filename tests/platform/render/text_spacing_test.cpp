// Line spacing of interface texts: the preferred height grows with it, line by line.
#include <gtest/gtest.h>

#include "platform/ui/text.h"
#include "tests/platform/render/render_kit.h"

namespace adv {
namespace {

TEST_F(RenderScene, LineSpacingScalesTheHeightOfEveryLine) {
  load(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Label", "rect": {"sizeDelta": [300, 20]},
       "components": [{"type": "Text", "fontSize": 16, "text": "one\ntwo\nthree"}]}]})");
  auto* text = scene->findByPath("/Canvas/Label")->getComponent<Text>();
  float single = text->preferredHeight();
  ASSERT_GT(single, 0);
  text->lineSpacing = 2;
  EXPECT_NEAR(text->preferredHeight(), 2 * single, 3);  // each line rounds to whole pixels
  text->lineSpacing = 0.5f;
  EXPECT_NEAR(text->preferredHeight(), single / 2, 3);
  EXPECT_FALSE(types.setField(*text, "lineSpacing", Value(-1.0f)));
  EXPECT_EQ(text->lineSpacing, 0.5f);
}

}  // namespace
}  // namespace adv
