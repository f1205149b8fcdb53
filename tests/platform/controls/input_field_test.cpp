// Typing into an input field: committed text and keys through the frame loop, the caret
// and selection, the character limit and validation with surrogate pairs, composition text
// from an input method, submitting and cancelling.
#include <gtest/gtest.h>

#include "platform/controls/input_field.h"
#include "platform/text/utf.h"
#include "tests/platform/events/pointer_fixture.h"

namespace adv {
namespace {

using testkit::PointerScene;

// A field covering (100, 100) to (500, 150), with a text element showing what it shows.
struct FieldScene : PointerScene {
  // The "Shown" text is a child of the field's object and becomes its textComponent before a frame
  // runs, so the tests start from a field that has already passed through the frame loop once.
  FieldScene() {
    SceneObject* o = element("Name", {100, 100, 400, 50});
    field = o->addComponent<InputField>();
    shown = element("Shown", {0, 0, 400, 50}, o)->addComponent<Text>();
    field->textComponent = shown;
    frame();
  }
  // Steps: "#name" presses a key, anything else is typed as committed text.
  void run(const std::vector<std::u16string>& steps) {
    // Each step gets a frame of its own, so the order of keys and typing is certain: {"abc",
    // "#home", "#delete"} takes three frames. Text that itself begins with '#' cannot be typed
    // this way, because the rest would be taken as a key name.
    for (const auto& step : steps)
      frame([&](Input& in) {
        if (!step.empty() && step[0] == u'#')
          in.pressKey(utf16ToUtf8(step.substr(1)));
        else
          in.typeText(step);
      });
  }
  InputField* field;
  Text* shown;
};

TEST(InputField, TypingKeysCaretLimitAndValidation) {
  struct Case {
    const char* name;
    std::u16string initial;
    // Counted in UTF-16 units, and 0 means no limit.
    int limit;
    CharacterValidation validation;
    std::vector<std::u16string> steps;
    std::u16string text;
    // Also an index in UTF-16 units, so after "a" and one surrogate pair it stands at 3.
    int caret;
  };
  // Two units long. With a limit of 3, "ab" leaves room for one unit, and half a pair would be
  // broken text, so the field must drop both halves.
  const std::u16string smile = u"\U0001F600";  // a surrogate pair
  const Case cases[] = {
      {"types at the end", u"", 0, CharacterValidation::None, {u"ab", u"c"}, u"abc", 3},
      {"typing replaces the text selected on activation",
       u"old",
       0,
       CharacterValidation::None,
       {u"new"},
       u"new",
       3},
      {"limit cuts the typing", u"", 4, CharacterValidation::None, {u"abcdef"}, u"abcd", 4},
      {"a pair that does not fit stays out whole",
       u"",
       3,
       CharacterValidation::None,
       {u"ab" + smile},
       u"ab",
       2},
      {"a pair that fits goes in whole",
       u"",
       4,
       CharacterValidation::None,
       {u"ab" + smile},
       u"ab" + smile,
       4},
      {"backspace removes a pair whole",
       u"",
       0,
       CharacterValidation::None,
       {u"a" + smile, u"#backspace"},
       u"a",
       1},
      {"arrows step over a pair",
       u"",
       0,
       CharacterValidation::None,
       {u"a" + smile + u"b", u"#left", u"#left", u"x"},
       u"ax" + smile + u"b",
       2},
      {"delete at home",
       u"",
       0,
       CharacterValidation::None,
       {u"abc", u"#home", u"#delete"},
       u"bc",
       0},
      {"end after home",
       u"",
       0,
       CharacterValidation::None,
       {u"abc", u"#home", u"#end", u"d"},
       u"abcd",
       4},
      {"integers: one leading minus, digits",
       u"",
       0,
       CharacterValidation::Integer,
       {u"-1a2-", u".3"},
       u"-123",
       4},
      {"decimals: one point", u"", 0, CharacterValidation::Decimal, {u"1.5.2"}, u"1.52", 4},
      {"escape restores the text from activation",
       u"old",
       0,
       CharacterValidation::None,
       {u"#end", u"x", u"#escape"},
       u"old",
       3},
  };
  // The pair case with arrows runs like this: after typing, the caret is at 4; the first left
  // gives 3, the second jumps both halves to 1, and "x" goes in there, leaving 2. In the escape
  // case "#end" first drops the selection, so "x" makes "oldx" rather than replacing "old".
  for (const Case& c : cases) {
    FieldScene s;
    s.field->setCharacterLimit(c.limit);
    s.field->characterValidation = c.validation;
    // Set before the click, since activation both selects this text and remembers it as what
    // escape brings back.
    s.field->setText(c.initial);
    s.click({200, 120});
    ASSERT_TRUE(s.field->isFocused()) << c.name;
    s.run(c.steps);
    EXPECT_EQ(utf16ToUtf8(s.field->text()), utf16ToUtf8(c.text)) << c.name;
    EXPECT_EQ(s.field->caretPosition(), c.caret) << c.name;
  }
}

TEST(InputField, CompositionIsShownAtTheCaretButIsNotTextUntilCommitted) {
  FieldScene s;
  s.click({200, 120});
  // Left puts the caret at 1, between the letters, so the composition has text on both sides and
  // its place in the shown text can be told.
  s.run({u"ab", u"#left"});
  s.frame([](Input& in) { in.setCompositionString(u"かな"); });
  EXPECT_EQ(s.field->text(), u"ab");
  EXPECT_EQ(s.shown->text(), u"aかなb");
  // While composing, keys belong to the input method.
  s.frame([](Input& in) {
    // The composition is set again so that it is in progress in the same frame as the key. If
    // backspace reached the field, it would remove the "a" before the caret and leave "b".
    in.setCompositionString(u"かな");
    in.pressKey("backspace");
  });
  EXPECT_EQ(s.field->text(), u"ab");
  s.frame([](Input& in) { in.typeText(u"仮名"); });  // committing ends the composition
  EXPECT_EQ(s.field->text(), u"a仮名b");
  EXPECT_EQ(s.shown->text(), u"a仮名b");
  // The caret was at 1 and moves past the two committed characters.
  EXPECT_EQ(s.field->caretPosition(), 3);
}

TEST(InputField, ReturnSubmitsASingleLineFieldAndBreaksTheLineOfAMultiLineOne) {
  for (LineType type : {LineType::SingleLine, LineType::MultiLineNewline}) {
    FieldScene s;
    s.field->lineType = type;
    s.click({200, 120});
    // The "b" after return tells the two line types apart: it is lost once the single-line field
    // has given up focus, and starts the second line in the other.
    s.run({u"a", u"#return", u"b"});
    if (type == LineType::SingleLine) {
      EXPECT_FALSE(s.field->isFocused());
      EXPECT_EQ(s.field->text(), u"a");  // typing stopped with the submit
    } else {
      EXPECT_TRUE(s.field->isFocused());
      EXPECT_EQ(s.field->text(), u"a\nb");
    }
  }
}

TEST(InputField, TextFromCodeKeepsTheLimitAndThePlaceholderShowsOnlyWhenEmpty) {
  FieldScene s;
  auto* hint = s.element("Hint", {0, 0, 400, 50}, &s.field->sceneObject())->addComponent<Text>();
  s.field->placeholder = hint;
  s.field->setCharacterLimit(2);
  s.field->setText(u"a\U0001F600");  // the pair does not fit: cut before it
  EXPECT_EQ(s.field->text(), u"a");
  // No frame runs between setText and this check, so the placeholder has to be switched within the
  // call itself.
  EXPECT_FALSE(hint->enabled());
  s.field->setText(u"");
  EXPECT_TRUE(hint->enabled());
  s.field->setText(u"xyz");
  // Lowering the limit also cuts text already held. The limit of 2 has made "xyz" into "xy", and
  // this leaves "x".
  s.field->setCharacterLimit(1);
  EXPECT_EQ(s.field->text(), u"x");
}

}  // namespace
}  // namespace adv
