// FieldWordFilter: the field's text filtered, written back and logged.
#include "textinput/field_word_filter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/controls/input_field.h"
#include "textinput/filter_help.h"

namespace adv {
namespace {

// A name field with FieldWordFilter; each test brings its word list and leaves none behind.
struct NameField {
  // The word list is shared by all filters through FilterHelp, so it is installed here and cleared
  // in the destructor. The scene owns the object and its components; the two pointers stay valid
  // only as long as this struct.
  explicit NameField(std::u16string_view list) {
    FilterHelp::setSentiWords(FilterHelp::wordsOfFile(list));
    SceneObject* o = scene.createObject("Name");
    field = o->addComponent<InputField>();
    ping = o->addComponent<FieldWordFilter>();
    ping->field = field;
  }
  ~NameField() { FilterHelp::setSentiWords(nullptr); }
  void bind(CallList& list) {
    auto added = list.add(*ping, "onChange", {}, types);
    ASSERT_TRUE(added) << added.error();
  }

  // Binding looks up onChange by name in this registry, so FieldWordFilter is the one type it
  // needs.
  TypeRegistry types = [] {
    TypeRegistry r;
    r.add<FieldWordFilter>();
    return r;
  }();
  Scene scene;
  InputField* field = nullptr;
  FieldWordFilter* ping = nullptr;
};

TEST(FieldWordFilter, WritesTheFilteredTextBackAndLogsBoth) {
  struct Case {
    std::u16string typed, shown;
    std::string logged;
  };
  // The stars match the length of the whole text, not of the word: "so bad!" has 7 units, so the
  // three letters of "bad" become seven stars. An empty text still logs both separating spaces.
  const Case cases[] = {
      {u"so bad!", u"so *******!", "on filter so bad! so *******!"},
      {u"fine", u"fine", "on filter fine fine"},
      {u"", u"", "on filter  "},
      // Pasted text cannot forge a log line of its own.
      {u"ok\non filter x", u"ok\non filter x", "on filter ok\\non filter x ok\\non filter x"},
  };
  for (const Case& c : cases) {
    NameField f(u"zz,bad");
    // Set without notifying, so that onChange runs only through the explicit call below.
    f.field->setTextWithoutNotify(c.typed);
    ScopedLogCapture log;
    f.ping->onChange();
    EXPECT_EQ(f.field->text(), c.shown);
    ASSERT_FALSE(log->entries.empty());
    // Masking logs lines of its own first, so only the last line is compared.
    EXPECT_EQ(log->texts().back(), c.logged);
  }
}

TEST(FieldWordFilter, BeforeTheListIsLoadedTheTextPassesAndWithoutAFieldNothingHappens) {
  NameField f(u"bad");
  // Clears the list the constructor installed, which leaves the filter as it is before any list is
  // loaded.
  FilterHelp::setSentiWords(nullptr);
  f.field->setTextWithoutNotify(u"bad");
  ScopedLogCapture log;
  f.ping->onChange();
  EXPECT_EQ(f.field->text(), u"bad");
  EXPECT_EQ(log->texts(), (std::vector<std::string>{"on filter bad bad"}));

  f.ping->field = nullptr;
  f.ping->onChange();
  // Still the one entry from the call above: without a field, onChange returns before it logs.
  EXPECT_EQ(log->entries.size(), 1u);
}

TEST(FieldWordFilter, BoundToValueChangesItFiltersItsOwnWriteOnceAndStopsAMaskThatFeedsItself) {
  {
    NameField f(u"bad");
    f.bind(f.field->onValueChanged);
    ScopedLogCapture log;
    f.field->setText(u"a bad");  // the write-back notifies once more, with nothing to mask
    EXPECT_EQ(f.field->text(), u"a *****");
    // The lines show the nesting. The outer call masks the text and writes it back, the write
    // notifies and runs a complete inner call, and only then does the outer call log its own "on
    // filter" line, last.
    EXPECT_EQ(log->texts(), (std::vector<std::string>{
                                "..........", "包含敏感词汇:bad,需要进行替换", "a *****",
                                "..........", "on filter a ***** a *****",
                                "on filter a bad a *****"}));
  }
  {
    NameField f(u"**");  // every mask holds the word again, longer each time
    f.bind(f.field->onValueChanged);
    ScopedLogCapture log;
    f.field->setText(u"a**");
    // The warning comes third from the end because two more lines follow it as the nested calls
    // finish. The size check below shows that the growth stopped early.
    EXPECT_EQ(log->entries[log->entries.size() - 3].level, LogLevel::Warning);
    EXPECT_LT(f.field->text().size(), 100u);
  }
}

}  // namespace
}  // namespace adv
