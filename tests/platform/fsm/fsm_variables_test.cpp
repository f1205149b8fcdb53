// Variables and parameters: own and global variables, parameters that read their variable
// afresh, kind checks, and the conversion of values to a variable's kind.
#include <gtest/gtest.h>

#include "platform/fsm/fsm.h"
#include "platform/fsm/fsm_scene.h"
#include "platform/fsm/value_conversion.h"
#include "platform/log/log.h"
#include "platform/scene/scene.h"

namespace adv {
namespace {

// Follows variables from declaration to use. Declaring one yields a pointer to it, a lookup
// through an Fsm tries its own variables before the scene's shared globals, and parameters bind to
// such a pointer and then read or write through it. Misuse comes back as a result with an error
// text, or, from requireVariable, as a null pointer and a logged warning. The last test runs
// convertValue over a table of rules, among them the int-to-float widening that a variable's set
// also applies.
TEST(FsmVariables, OwnVariablesAreSeparateAndGlobalsShared) {
  Scene scene;
  Fsm* a = scene.createObject("A")->addComponent<Fsm>();
  Fsm* b = scene.createObject("B")->addComponent<Fsm>();
  FsmVariable* aSpeed = a->variables().declare("spd", Value(1.0f)).value();
  FsmVariable* bSpeed = b->variables().declare("spd", Value(2.0f)).value();
  FsmVariable* shared =
      scene.service<FsmGlobals>().variables().declare("海外版", Value(false)).value();

  EXPECT_EQ(a->findVariable("spd"), aSpeed);
  EXPECT_EQ(b->findVariable("spd"), bSpeed);
  EXPECT_EQ(a->findVariable("海外版"), shared);
  EXPECT_EQ(b->findVariable("海外版"), shared);

  // An own variable hides a global one of the same name.
  scene.service<FsmGlobals>().variables().declare("spd", Value(9.0f)).value();
  EXPECT_EQ(a->findVariable("spd"), aSpeed);

  FsmBool flagOfA, flagOfB;
  // Both parameters bind to the one global variable, so a set through flagOfA has to show in
  // flagOfB; a parameter that copied the value when bound would leave flagOfB false.
  ASSERT_TRUE(flagOfA.bind(*shared, VariableScope::Global));
  ASSERT_TRUE(flagOfB.bind(*shared, VariableScope::Global));
  flagOfA.set(true);
  EXPECT_TRUE(flagOfB.value());
  EXPECT_EQ(shared->value(), Value(true));
}

TEST(FsmVariables, ParametersReadTheirVariableAfresh) {
  FsmVariables vars;
  FsmVariable* speed = vars.declare("spd", Value(2.0f)).value();
  FsmFloat p;
  EXPECT_TRUE(p.isNone());
  EXPECT_EQ(p.value(), 0.0f);
  p = 1.5f;
  EXPECT_TRUE(p.isConstant());
  EXPECT_EQ(p.value(), 1.5f);
  ASSERT_TRUE(p.bind(*speed));
  ASSERT_TRUE(speed->set(Value(3)));  // an int widens on the way in
  EXPECT_EQ(p.value(), 3.0f);
  // Assigning an empty parameter drops the binding too: p is none again, not a constant 0.
  p = {};
  EXPECT_TRUE(p.isNone());

  // Binding checks the kind.
  FsmInt count;
  auto r = count.bind(*speed);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "variable \"spd\" is float, expected int");
  EXPECT_TRUE(count.isNone());

  FieldType ints{ValueKind::Array};
  ints.element = std::make_shared<FieldType>(FieldType{ValueKind::Int});
  FsmVariable* list = vars.declare("list", ints).value();
  // With no element kind given, anyArray accepts a list of ints. floatArray refuses it: binding
  // compares kinds and does not widen, although setting a float from an int does.
  FsmArray anyArray, floatArray(FieldType{ValueKind::Float});
  ASSERT_TRUE(anyArray.bind(*list));
  EXPECT_FALSE(floatArray.bind(*list));
  // items() reaches the list inside the variable, not a copy, so the 7 pushed here shows in
  // list->value().
  anyArray.items()->items.push_back(Value(7));
  EXPECT_EQ(list->value(), Value(ValueArray{{Value(7)}}));

  FsmVar any;
  ASSERT_TRUE(any.bind(*list));
  EXPECT_EQ(any.kind(), ValueKind::Array);
  EXPECT_FALSE(any.set(Value(u"text")));  // does not convert to an array
}

TEST(FsmVariables, DeclarationErrors) {
  FsmVariables vars;
  ASSERT_TRUE(vars.declare("x", Value(1)));
  EXPECT_EQ(vars.declare("x", Value(2)).error(), "variable \"x\" is declared twice");
  EXPECT_FALSE(vars.declare("r", FieldType{ValueKind::Rect}));
  EXPECT_FALSE(vars.declare("a", FieldType{ValueKind::Array}));  // no element kind
  // A default has to convert to the declared kind, and text is not parsed as a number.
  EXPECT_FALSE(vars.declare("f", FieldType{ValueKind::Float}, Value(u"2")));
}

TEST(FsmVariables, RequireVariableReportsWhatIsMissing) {
  ScopedLogCapture log;
  Scene scene;
  Fsm* fsm = scene.createObject("Cat")->addComponent<Fsm>();
  fsm->setName("Mood");
  fsm->variables().declare("happy", Value(true)).value();
  EXPECT_NE(fsm->requireVariable("happy", ValueKind::Bool), nullptr);
  // A variable of the wrong kind gives null just as a missing one does; only the warning tells the
  // two apart.
  EXPECT_EQ(fsm->requireVariable("happy", ValueKind::Float), nullptr);
  EXPECT_EQ(fsm->requireVariable("sad", ValueKind::Bool), nullptr);
  EXPECT_EQ(log->texts(),
            (std::vector<std::string>{"warning: [/Cat#Fsm:Mood]: variable \"happy\" is bool, not float",
                                      "warning: [/Cat#Fsm:Mood]: no variable \"sad\""}));
}

TEST(ValueConversion, Rules) {
  FieldType objectType{ValueKind::Object};
  FieldType floats{ValueKind::Array};
  floats.element = std::make_shared<FieldType>(FieldType{ValueKind::Float});
  Scene scene;
  SceneObject* door = scene.createObject("Door");

  struct Case {
    Value from;
    FieldType to;
    Value expected;  // none with `fails` set: the conversion fails
    bool fails = false;
  };
  // Float to int cuts toward zero, so -2.9 gives -2; 3e9 lies beyond the largest int, 2147483647,
  // and fails like NaN. An empty value converts to an object, as no object, but not to a float.
  // Arrays convert element by element, and one element that cannot convert fails the whole array.
  const Case cases[] = {
      {Value(3), FieldType{ValueKind::Float}, Value(3.0f)},
      {Value(2.9f), FieldType{ValueKind::Int}, Value(2)},
      {Value(-2.9f), FieldType{ValueKind::Int}, Value(-2)},
      {Value(3e9f), FieldType{ValueKind::Int}, Value(), true},
      {Value(std::numeric_limits<float>::quiet_NaN()), FieldType{ValueKind::Int}, Value(), true},
      {Value(7), FieldType{ValueKind::Text}, Value(u"7")},
      {Value(0.1f), FieldType{ValueKind::Text}, Value(u"0.1")},
      {Value(u"7"), FieldType{ValueKind::Int}, Value(), true},
      {Value(true), FieldType{ValueKind::Int}, Value(), true},
      {Value(true), FieldType{ValueKind::Text}, Value(), true},
      {Value(), FieldType{ValueKind::Float}, Value(), true},
      {Value(), objectType, Value()},
      {Value(door), objectType, Value(door)},
      {Value(Vector2{1, 2}), FieldType{ValueKind::Vector3}, Value(), true},
      {Value(ValueArray{{Value(1), Value(2.5f)}}), floats,
       Value(ValueArray{{Value(1.0f), Value(2.5f)}})},
      {Value(ValueArray{{Value(u"x")}}), floats, Value(), true},
  };
  for (const Case& c : cases) {
    auto r = convertValue(c.from, c.to);
    const std::string what = describe(c.from) + " to " + c.to.describe();
    if (c.fails) {
      EXPECT_FALSE(r) << what;
      // EXPECT_FALSE lets the test run on, so this guard keeps error() from being asked of a
      // result that succeeded.
      if (!r) {
        EXPECT_NE(r.error().find("cannot convert"), std::string::npos) << r.error();
      }
    } else {
      ASSERT_TRUE(r) << what << ": " << r.error();
      EXPECT_EQ(r.value(), c.expected) << what;
    }
  }
}

}  // namespace
}  // namespace adv
