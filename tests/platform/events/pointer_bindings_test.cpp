// Pointer events bound by content to call lists: a scene file whose elements and scene
// objects call operations when clicked or entered, what a bad binding does to the load, and
// a call whose target has gone.
#include <gtest/gtest.h>

#include "platform/scene_files/call_list.h"
#include "platform/scene_files/content_context.h"
#include "platform/scene_files/scene_loader.h"
#include "platform/log/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/register_types.h"
#include "platform/events/pointer_event_bindings.h"

namespace adv {
namespace {

// Runs call lists written as scene content and checks the method calls that pointer events make
// through them. Loaded parses the JSON scene against the registry from types(), click() feeds it
// mouse frames, and the tests read what the calls left in the Tally components. The load-error
// test edits the scene text first, so its search strings depend on the exact spelling and spacing
// of kScene. The CallList tests reach the same argument checks from code.
class Tally : public Component {
  ADV_COMPONENT(Tally, "Tally")
 public:
  int total = 0;
  float weight = 0;
  void add(int amount) { total += amount; }
  void setWeight(float w) { weight = w; }
  static void reflect(TypeBuilder<Tally>& type) {
    // weight is not registered as a field; calls reach it through setWeight. The parameter names
    // show up in errors, as in "argument 0 (amount)".
    type.field("total", &Tally::total)
        .op("add", &Tally::add, {"amount"})
        .op("setWeight", &Tally::setWeight, {"weight"});
  }
};

// Built once, on first use, and shared by the tests here. Being static, it outlives the scenes,
// one of which is handed its address through setTypes.
TypeRegistry& types() {
  static TypeRegistry registry = [] {
    TypeRegistry r;
    registerPlatformTypes(r);
    r.add<Tally>();
    return r;
  }();
  return registry;
}

// The coin element covers (100, 100) to (200, 200); the door fills the middle of the screen.
constexpr const char* kScene = R"({
  "screen": {"width": 1600, "height": 900},
  "objects": [
    {"name": "Score", "components": [{"type": "Tally"}]},
    {"name": "Bonus", "components": [{"type": "Tally"}]},
    {"name": "Camera", "tag": "MainCamera", "position": [0, 0, -10],
     "components": [{"type": "Camera"}]},
    {"name": "Door", "components": [{"type": "BoxCollider", "size": [2, 2, 2]},
      {"type": "PointerEventBindings",
       "onClick": [{"target": "/Score#Tally", "method": "add", "args": [1000]}]}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Coin",
       "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                "sizeDelta": [100, 100], "anchoredPosition": [100, 100]},
       "components": [{"type": "Image"}, {"type": "PointerEventBindings",
         "onClick": [{"target": "/Score#Tally", "method": "add", "args": [2]},
                     {"target": "/Bonus", "method": "add", "args": [5]},
                     {"target": "/Score", "method": "setWeight", "args": [3]}],
         "onPointerEnter": [{"target": "/Score#Tally", "method": "add", "args": [100]}]}]}]}]})";

struct Loaded {
  explicit Loaded(const std::string& text = kScene)
      : result(loadSceneText(text, "coin.json", types())) {}
  // The first * reaches the unique_ptr and the second the Scene, so this and the helpers below
  // need a successful load.
  Scene& scene() { return **result; }
  Tally& tally(const char* path) { return *scene().findByPath(path)->getComponent<Tally>(); }
  // Press and release take a frame each. The frame number carries on between calls, so the first
  // click runs frames 0 and 1 and the next one 2 and 3.
  void click(Vector2 at) {
    for (bool down : {true, false}) {
      scene().beginFrame(frame, frame / 60.0, 1 / 60.0);
      ++frame;
      scene().input().setMousePosition(at);
      if (down)
        scene().input().pressMouse(0);
      else
        scene().input().releaseMouse(0);
      scene().runFrameBody();
    }
  }
  Result<std::unique_ptr<Scene>> result;
  int64_t frame = 0;
};

TEST(PointerBindings, BoundCallsRunOnTheEventsOfElementsAndSceneObjects) {
  Loaded s;
  ASSERT_TRUE(s.result) << s.result.error();
  // The pointer's arrival on the coin adds 100 and the completed click adds 2; the same click
  // gives Bonus its 5.
  s.click({150, 150});
  EXPECT_EQ(s.tally("/Score").total, 102);  // entered, then clicked
  EXPECT_EQ(s.tally("/Bonus").total, 5);
  EXPECT_EQ(s.tally("/Score").weight, 3.0f);  // the int argument was converted at load

  // (800, 450) is the centre of the 1600 x 900 screen. The door's 1000 joins the 102 already
  // there, and the coin is not entered again.
  s.click({800, 450});  // the door, through the main camera
  EXPECT_EQ(s.tally("/Score").total, 1102);

  // The bindings read back as content writes them.
  auto* bindings = s.scene().findByPath("/Canvas/Coin")->getComponent<PointerEventBindings>();
  FieldType callList = ValueCodec<CallList>::type();
  auto saved = valueToJson(ValueCodec<CallList>::to(bindings->callsFor(PointerEventKind::Click)), &callList);
  // The second target was written as /Bonus but comes back as /Bonus#Tally, because loading
  // settled on the component that has the operation. The dump is compared exactly, key order
  // included.
  EXPECT_EQ(saved.dump(), R"([{"args":[2],"method":"add","target":"/Score#Tally"},)"
                          R"({"args":[5],"method":"add","target":"/Bonus#Tally"},)"
                          R"({"args":[3],"method":"setWeight","target":"/Score#Tally"}])");
}

TEST(PointerBindings, ACallWhoseTargetIsGoneLogsOnceAndTheOthersRun) {
  ScopedLogCapture log;
  Loaded s;
  ASSERT_TRUE(s.result) << s.result.error();
  // The object goes after the load has accepted the binding and before a frame runs, so the loss
  // is only met when the click invokes the list.
  s.scene().findByPath("/Bonus")->destroy();
  s.click({150, 150});
  EXPECT_EQ(s.tally("/Score").total, 102);
  EXPECT_EQ(s.tally("/Score").weight, 3.0f);
  EXPECT_EQ(log->texts(), std::vector<std::string>{
                              "error: /Canvas/Coin#PointerEventBindings.onClick: call 1 (/Bonus.add): "
                              "the target no longer exists"});
}

TEST(PointerBindings, BadBindingsAreLoadErrors) {
  struct Case {
    const char* from;
    const char* to;
    const char* error;
  };
  // /Score#Tally fixes the component, so a bad method is blamed on Tally; a bare /Score or /Canvas
  // is searched for a component that has the operation. An unknown object or key is reported by
  // array element instead of by call.
  const Case cases[] = {
      {R"("method": "add", "args": [2])", R"("method": "subtract", "args": [2])",
       "call 0: Tally has no operation \"subtract\""},
      {R"("method": "setWeight")", R"("method": "setWieght")",
       "call 2: /Score has no component with an operation \"setWieght\""},
      {R"("args": [5])", R"("args": [5, 6])", "call 1: Tally.add takes 1 argument, got 2"},
      {R"("args": [2])", R"("args": ["two"])", "call 0: argument 0 (amount): expected int"},
      {R"("target": "/Bonus")", R"("target": "/Canvas")",
       "call 1: /Canvas has no component with an operation \"add\""},
      {R"("target": "/Bonus")", R"("target": "/Nowhere")",
       "element 1: target: reference \"/Nowhere\": no such object"},
      {R"("args": [3]})", R"("args": [3], "when": 1})",
       "element 2: record Call: unknown field \"when\" (fields: args, method, target)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    std::string text = kScene;
    auto at = text.find(c.from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::string(c.from).size(), c.to);
    Loaded s(text);
    ASSERT_FALSE(s.result);
    // 16:21 is the [ that opens the coin's onClick list, on the sixteenth line of kScene. The
    // edits all come after it, so one position serves every case; adding a line above it would
    // change the number.
    EXPECT_NE(s.result.error().find("coin.json:16:21: /Canvas/Coin: component 1 (PointerEventBindings): "
                                    "field \"onClick\": "),
              std::string::npos)
        << s.result.error();
    EXPECT_NE(s.result.error().find(c.error), std::string::npos) << s.result.error();
  }
}

TEST(PointerBindings, ElementsWithoutBindingsForAnEventLetItPassUpwards) {
  // The coin has nothing bound for scrolls: the wheel over it reaches its parent's bindings.
  std::string text = kScene;
  std::string canvas = R"({"name": "Canvas", "components": [{"type": "Canvas"}])";
  text.replace(text.find(canvas), canvas.size(),
               R"({"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "Image"},
                   {"type": "PointerEventBindings", "onScroll":
                     [{"target": "/Bonus#Tally", "method": "add", "args": [1]}]}])");
  Loaded s(text);
  ASSERT_TRUE(s.result) << s.result.error();
  // One frame by hand, since click() would also press the coin and add its 5 to Bonus.
  s.scene().beginFrame(0, 0, 1 / 60.0);
  s.scene().input().setMousePosition({150, 150});
  s.scene().input().addWheel({0, -1});
  s.scene().runFrameBody();
  EXPECT_EQ(s.tally("/Bonus").total, 1);
}

TEST(CallList, CallsAddedFromCodeAreCheckedLikeContent) {
  Scene scene;
  scene.setTypes(&types());
  auto* tally = scene.createObject("Score")->addComponent<Tally>();
  CallList list;
  ASSERT_TRUE(list.add(*tally, "add", {Value(4)}, types()));
  ASSERT_TRUE(list.add(*tally, "setWeight", {Value(2)}, types()));  // ints widen to floats
  // A refused call is not kept: after text for an int, an unknown operation and a missing
  // argument, the list still holds two.
  EXPECT_FALSE(list.add(*tally, "add", {Value(u"4")}, types()));
  EXPECT_FALSE(list.add(*tally, "subtract", {Value(4)}, types()));
  EXPECT_FALSE(list.add(*tally, "add", {}, types()));
  list.invoke("test");
  EXPECT_EQ(tally->total, 4);
  EXPECT_EQ(tally->weight, 2.0f);
  EXPECT_EQ(list.size(), 2u);
}

TEST(CallList, IsAFieldThatCodeSetsFromValues) {
  // Outside a scene file, targets are references and arguments must be of the parameter kinds.
  Loaded s;
  ASSERT_TRUE(s.result) << s.result.error();
  auto* coin = s.scene().findByPath("/Canvas/Coin")->getComponent<PointerEventBindings>();
  auto call = [&](Value target, const char* method, std::vector<Value> args) {
    ValueRecord r;
    r.fields = {{"args", Value(ValueArray{std::move(args)})},
                {"method", Value::text(method)},
                {"target", std::move(target)}};
    return Value(std::move(r));
  };
  Component* bonus = &s.tally("/Bonus");
  SceneObject* score = s.scene().findByPath("/Score");
  Value calls(ValueArray{
      {call(Value(bonus), "add", {Value(7)}), call(Value(score), "setWeight", {Value(4)})}});
  // This replaces the whole list, so the click adds 7 to Bonus and not the scene's 5.
  ASSERT_TRUE(types().setField(*coin, "onClick", calls));
  s.click({150, 150});
  EXPECT_EQ(s.tally("/Bonus").total, 7);
  EXPECT_EQ(s.tally("/Score").weight, 4.0f);
  // The object passed as second target reads back as its Tally and the int 4 as 4.0f, so the field
  // holds the resolved call and not the values passed in.
  EXPECT_EQ(*types().getField(*coin, "onClick"),
            Value(ValueArray{{call(Value(bonus), "add", {Value(7)}),
                              call(Value(&s.tally("/Score")), "setWeight", {Value(4.0f)})}}));

  struct Case {
    const char* what;
    Value calls;
    const char* error;
  };
  const Case bad[] = {
      {"text for an int", Value(ValueArray{{call(Value(bonus), "add", {Value(u"7")})}}),
       "call 0: argument 0 (amount): expected int, got string"},
      {"no target", Value(ValueArray{{call(Value(), "add", {Value(1)})}}),
       "call 0: \"target\" must name a component or an object"},
      {"not a list", Value(3), "expected an array of calls"},
  };
  for (const Case& c : bad) {
    SCOPED_TRACE(c.what);
    auto r = types().setField(*coin, "onClick", c.calls);
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().find(c.error), std::string::npos) << r.error();
  }
  // 7 from the earlier click plus 7 from this one; had a refused list cleared the calls, the total
  // would have stayed at 7.
  s.click({150, 150});
  EXPECT_EQ(s.tally("/Bonus").total, 14) << "a refused list leaves the calls as they were";
}

}  // namespace
}  // namespace adv
