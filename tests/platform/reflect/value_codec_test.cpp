/*
 * Checks how ValueCodec converts enums, records, arrays and component references to Value and
 * back. to() makes a Value, type() describes what is accepted, and from() writes into an existing
 * variable. A from() that fails must leave that variable as it was, so the tests keep checking the
 * old content after each refusal.
 */
#include "platform/reflect/value_codec.h"

#include <gtest/gtest.h>

#include "platform/scene/scene.h"
#include "tests/platform/reflect/dial.h"

namespace adv {
namespace {

using testkit::Dial;
using testkit::Facing;
using testkit::Hint;

TEST(ValueCodec, EnumsTravelAsTheirMemberValues) {
  using Codec = ValueCodec<Facing>;
  EXPECT_EQ(Codec::type().kind, ValueKind::Int);
  ASSERT_NE(Codec::type().enumInfo, nullptr);
  EXPECT_EQ(*Codec::type().enumInfo->nameOf(4), "Left");
  EXPECT_EQ(Codec::to(Facing::Left), Value(4));

  Facing f = Facing::Up;
  ASSERT_TRUE(Codec::from(Value(1), f));
  EXPECT_EQ(f, Facing::Down);
  // Neither the gap at 2, a float equal to a member, nor a member's name will do; only an int that
  // is a member's value is accepted.
  for (const Value& bad : {Value(2), Value(-1), Value(1.0f), Value::text("Down"), Value()}) {
    EXPECT_FALSE(Codec::from(bad, f)) << describe(bad);
    EXPECT_EQ(f, Facing::Down);
  }
}

TEST(ValueCodec, RecordsTravelFieldByFieldAndChangeOnlyWhenWhollyValid) {
  using Codec = ValueCodec<Hint>;
  FieldType type = Codec::type();
  ASSERT_NE(type.record, nullptr);
  EXPECT_EQ(type.describe(), "record Hint");
  ASSERT_EQ(type.record->fields.size(), 3u);
  EXPECT_EQ(type.record->fields[1].name, "delay");
  // The default matches the initialiser of Hint::delay, not the state of some particular Hint.
  EXPECT_EQ(type.record->fields[1].defaultValue, Value(0.5f));
  EXPECT_NE(type.record->find("facing")->type.enumInfo, nullptr);

  Hint h;
  h.text = "go";
  Value v = Codec::to(h);
  ASSERT_NE(v.get<ValueRecord>(), nullptr);
  EXPECT_EQ(v, Value(ValueRecord{
                   {{"text", Value::text("go")}, {"delay", Value(0.5f)}, {"facing", Value(0)}}}));

  // Missing fields keep their values.
  ASSERT_TRUE(Codec::from(Value(ValueRecord{{{"facing", Value(4)}}}), h));
  EXPECT_EQ(h.facing, Facing::Left);
  EXPECT_EQ(h.text, "go");

  // delay is valid and comes before the faulty text. Writing fields as they are read would leave
  // delay at 9, so 0.5 shows that nothing was kept.
  auto r = Codec::from(Value(ValueRecord{{{"delay", Value(9.0f)}, {"text", Value(3)}}}), h);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "text: expected string, got int");
  EXPECT_EQ(h.delay, 0.5f);
  EXPECT_FALSE(Codec::from(Value(1), h));
}

TEST(ValueCodec, ArraysConvertEveryElementOrNone) {
  // The single starting element is replaced by the two new ones, not extended.
  std::vector<bool> flags{true};
  ASSERT_TRUE(
      ValueCodec<std::vector<bool>>::from(Value(ValueArray{{Value(false), Value(true)}}), flags));
  EXPECT_EQ(flags, (std::vector<bool>{false, true}));
  EXPECT_EQ(ValueCodec<std::vector<bool>>::to(flags),
            Value(ValueArray{{Value(false), Value(true)}}));

  std::vector<float> numbers{7};
  // The int 1 widens and 2.5 fits, so two elements convert before the text fails. The old {7} must
  // survive that.
  auto r = ValueCodec<std::vector<float>>::from(
      Value(ValueArray{{Value(1), Value(2.5f), Value::text("x")}}), numbers);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "element 2: expected float, got string");
  EXPECT_EQ(numbers, std::vector<float>{7});
}

TEST(ValueCodec, ComponentReferencesResolveAndReadNoneOnceGone) {
  Scene scene;
  auto* holder = scene.createObject("Holder");
  auto* dial = holder->addComponent<Dial>();
  auto* bare = scene.createObject("Bare");
  using Codec = ValueCodec<Ref<Dial>>;
  EXPECT_EQ(Codec::type().componentType, "Dial");

  Ref<Dial> ref;
  ASSERT_TRUE(Codec::from(Value(holder), ref));  // an object stands for its first Dial
  EXPECT_EQ(ref.get(), dial);
  // An object without a Dial is an error, unlike a reference to something already destroyed, and
  // ref keeps the dial it held.
  auto r = Codec::from(Value(bare), ref);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "object /Bare has no Dial");
  EXPECT_FALSE(Codec::from(Value(3), ref));
  EXPECT_EQ(ref.get(), dial);

  // Taken while the dial is alive, so the later checks show a stored Value losing its target. A
  // frame runs after destroy() before anything is checked.
  Value held = Codec::to(ref);
  dial->destroy();
  scene.runFrame(0, 0, 1.0 / 60);
  EXPECT_EQ(held.asComponent(), nullptr);
  EXPECT_EQ(held.asObject(), nullptr);
  EXPECT_FALSE(ref);
  ASSERT_TRUE(Codec::from(held, ref));  // a reference to something gone reads as none
  EXPECT_FALSE(ref);
  EXPECT_EQ(describe(held), "none");
}

}  // namespace
}  // namespace adv
