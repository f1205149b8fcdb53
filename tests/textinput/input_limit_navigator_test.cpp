// The byte limit of a name field (bytes of UTF-8, wide characters using more of it) and the
// navigation key that moves the selection down and starts typing in the field it reaches.
#include <gtest/gtest.h>

#include "platform/controls/button.h"
#include "platform/controls/input_field.h"
#include "platform/text/utf.h"
#include "tests/platform/events/pointer_fixture.h"
#include "textinput/input_field_chars_limitation.h"
#include "textinput/input_navigator.h"

namespace adv {
namespace {

using testkit::PointerScene;

TEST(InputFieldCharsLimitation, CutsTheTextToTheByteLimitWithoutSplittingAPair) {
  struct Case {
    int maxChars;
    std::u16string typed;
    std::u16string kept;
  };
  const std::u16string pair = u"\U0001F600";  // 4 bytes
  const Case cases[] = {
      {10, u"abcdefghijk", u"abcdefghij"},            // 11 letters: the last goes
      {10, u"abcdefghij", u"abcdefghij"},             // exactly at the limit
      {10, u"名前入力", u"名前入"},                   // 12 bytes: 9 are left
      {0, u"abcdefghijklmnop", u"abcdefghijklmnop"},  // no limit
      {-3, u"abcdefghijklmnop", u"abcdefghijklmnop"},
      {6, u"ab" + pair + u"c", u"ab" + pair},  // 7 bytes: the letter goes, the pair stays
      {5, u"ab" + pair, u"ab"},                // the pair goes whole, no lone half is left
      {4, u"a\xD800z", u"a\xD800"},            // a lone surrogate counts 3 bytes
      // A pasted text of millions of characters is cut in one pass (trimming a character
      // at a time and counting again took minutes in one frame).
      {12, std::u16string(3'000'000, u'x'), std::u16string(12, u'x')},
      {13,
       [&] {
         std::u16string pairs;
         for (int i = 0; i < 1'000'000; ++i) pairs += pair;
         return pairs;
       }(),
       pair + pair + pair},
  };
  for (const Case& c : cases) {
    Scene scene;
    SceneObject* o = scene.createObject("Name");
    auto* field = o->addComponent<InputField>();
    auto* limit = o->addComponent<InputFieldCharsLimitation>();
    limit->maxChars = c.maxChars;
    ASSERT_EQ(limit->field.get(), field);
    field->setText(c.typed);
    limit->onChange(field->text());
    // Within the limit nothing is written back; otherwise the field holds the cut text.
    EXPECT_TRUE(field->text() == c.kept) << c.maxChars << ": kept " << field->text().size();
    if (c.kept == c.typed) {
      field->setTextWithoutNotify(u"marker");
      limit->onChange(c.typed);
      EXPECT_EQ(field->text(), u"marker") << "rewrote a text within the limit";
    }
  }
}

// Three controls in a column: a button on top, a name field below it, a button at the bottom.
struct Form : PointerScene {
  Form() {
    top = element("Top", {700, 700, 200, 60})->addComponent<Button>();
    name = element("Name", {700, 500, 200, 60})->addComponent<InputField>();
    bottom = element("Bottom", {700, 300, 200, 60})->addComponent<Button>();
    navigator = scene.createObject("Keys")->addComponent<InputNavigator>();
    system = &EventSystem::of(scene);
    system->firstSelected = &top->sceneObject();
    frame();
  }
  void keys(std::vector<std::string> names) {
    frame([&](Input& in) {
      for (auto& n : names) in.pressKey(n);
    });
  }
  std::string selected() const {
    SceneObject* o = system->currentSelected();
    return o ? o->name() : "none";
  }
  Button* top;
  InputField* name;
  Button* bottom;
  InputNavigator* navigator;
  EventSystem* system;
};

TEST(InputNavigator, TabMovesDownStartsTypingAndWrapsToTheFirstSelected) {
  Form f;
  f.keys({"tab"});  // nothing selected: starts at the first selected object
  EXPECT_EQ(f.selected(), "Top");
  EXPECT_TRUE(f.navigator->_keyDown);
  f.frame();
  EXPECT_FALSE(f.navigator->_keyDown);  // cleared every frame

  f.keys({"left shift", "tab"});  // shift changes nothing
  EXPECT_EQ(f.selected(), "Name");
  EXPECT_TRUE(f.name->isFocused());  // ready for typing without a click
  f.frame([](Input& in) { in.typeText(u"Ann"); });
  EXPECT_EQ(f.name->text(), u"Ann");

  f.keys({"tab"});
  EXPECT_EQ(f.selected(), "Bottom");
  EXPECT_FALSE(f.name->isFocused());
  f.keys({"tab"});  // the lowest: back to the first selected
  EXPECT_EQ(f.selected(), "Top");
}

TEST(InputNavigator, SeveralNavigationKeysInOneFrameMoveOnce) {
  Form f;
  f.navigator->NavigationKeys = {9, 274};  // tab, down arrow
  f.top->select();
  f.navigator->onUpdate();
  f.scene.input().beginFrame();
  f.scene.input().pressKey("tab");
  f.scene.input().pressKey("down");
  f.navigator->onUpdate();
  EXPECT_EQ(f.selected(), "Name");
  f.scene.input().beginFrame();
  f.scene.input().pressKey("a");  // some key, but not a navigation key
  f.navigator->onUpdate();
  EXPECT_FALSE(f.navigator->_keyDown);
  EXPECT_EQ(f.selected(), "Name");
}

}  // namespace
}  // namespace adv
