// Object, display and body actions run by a state machine in a loaded scene.
#include <gtest/gtest.h>

#include <memory>

#include "platform/scene_files/scene_loader.h"
#include "platform/fsm/fsm.h"
#include "platform/fsm/fsm_events.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/sprites/sprite_renderer.h"
#include "tests/world/world_scene_kit.h"

namespace adv {
namespace {

// Objects: Wombat and bat2 (tag "Pet"), Bat (untagged), Parent (inactive) with Kid, Lamp
// (a sprite and a body). /Run's state machine holds `variables` and, in "Go" (entered on
// "go", left on "back"), `action`. Events "yes" and "no" go to the states of those names.
struct ActionScene {
  // Both arguments are pieces of JSON pasted into the scene: one action object, and the inside of
  // the variables object without its braces.
  ActionScene(const std::string& action, const std::string& variables = "") {
    auto loaded = loadSceneText(R"({"objects": [
        {"name": "Wombat", "tag": "Pet"}, {"name": "bat2", "tag": "Pet"}, {"name": "Bat"},
        {"name": "Parent", "active": false, "children": [{"name": "Kid"}]},
        {"name": "Lamp", "components": [{"type": "SpriteRenderer"}, {"type": "Rigidbody2D"}]},
        {"name": "Run", "components": [{"type": "Fsm", "start": "Idle", "variables": {)" +
                                    variables + R"(},
          "states": {"Idle": {}, "Go": {"actions": [)" + action + R"(]}, "yes": {}, "no": {}},
          "globalTransitions": {"go": "Go", "back": "Idle", "yes": "yes", "no": "no"}}]}]})",
                                "actions.json", testkit::allTypes());
    // A fatal ASSERT cannot be used in a constructor. On failure `scene` stays null, and each test
    // must check it before going on.
    EXPECT_TRUE(loaded) << loaded.error();
    if (!loaded) return;
    scene = std::move(loaded.value());
    // The first frame starts the state machine, so that it is in Idle before a test sends "go".
    scene->runFrame(0, 0, 0.1);
  }
  // The scene gives the machine no name of its own; it is looked up as "FSM".
  Fsm& fsm() { return *findFsm(*scene->findByPath("/Run"), "FSM"); }
  // No frame runs between sending and reading. If the action sends "yes" or "no" at once, the name
  // returned is that later state and not "Go".
  std::string go() {
    fsm().sendEvent("go");
    return fsm().currentStateName();
  }
  // The variable must be declared in the scene, as the result of find is not checked. An empty
  // reference reads as "none".
  std::string objectVar(const char* name) {
    SceneObject* o = fsm().variables().find(name)->value().asObject();
    return o ? o->name() : "none";
  }
  std::unique_ptr<Scene> scene;
};

TEST(FindSceneObjectPlus, ByTagAndNamePartOrByExactNameWhenUntagged) {
  struct Case {
    const char* params;
    const char* found;
  };
  // With a tag, the name is searched for as a part: "bat" is in both "Wombat" and "bat2", and the
  // first object listed wins. "Bat" with a capital is in neither, although an untagged object has
  // that very name.
  const Case cases[] = {
      {R"("withTag": "Pet", "objectName": "bat")", "Wombat"},  // listed first, both contain "bat"
      {R"("withTag": "Pet", "objectName": "bat2")", "bat2"},
      {R"("withTag": "Pet")", "Wombat"},
      {R"("withTag": "Pet", "objectName": "Bat")", "none"},     // case-sensitive
      {R"("objectName": "bat")", "none"},                        // untagged: exact name only
      {R"("objectName": "Bat")", "Bat"},
      {R"("objectName": "Kid")", "none"},                        // inactive
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.params);
    // The case's parameters come last, after the comma, so they must never be empty.
    ActionScene s(std::string(R"({"type": "FindSceneObjectPlus", "store": {"var": "o"}, )") + c.params + "}",
                  R"("o": {"object": null})");
    ASSERT_TRUE(s.scene);
    s.go();
    EXPECT_EQ(s.objectVar("o"), c.found);
  }
}

TEST(SwapSceneObject, ExchangesTheTwoVariables) {
  struct Case {
    const char *first, *second, *wantFirst, *wantSecond;
  };
  // The null case shows that an empty reference moves like any other value: the first variable
  // ends up empty and the second gets Bat.
  const Case cases[] = {{"\"/Bat\"", "\"/Lamp\"", "Lamp", "Bat"},
                        {"\"/Bat\"", "\"/Bat\"", "Bat", "Bat"},
                        {"\"/Bat\"", "null", "none", "Bat"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " " + c.second);
    ActionScene s(R"({"type": "SwapSceneObject", "sceneObject": {"var": "a"}, "sceneObject1": {"var": "b"}})",
                  std::string(R"("a": {"object": )") + c.first + R"(}, "b": {"object": )" + c.second + "}");
    ASSERT_TRUE(s.scene);
    s.go();
    EXPECT_EQ(s.objectVar("a"), c.wantFirst);
    EXPECT_EQ(s.objectVar("b"), c.wantSecond);
  }
}

TEST(SceneObjectIsActive, ActiveInTheHierarchyDecides) {
  struct Case {
    const char* object;
    const char* state;
    bool stored;
  };
  // Kid is not switched off itself; its inactive parent makes the answer "no". A null object takes
  // the same branch instead of stopping the action.
  const Case cases[] = {{"\"/Bat\"", "yes", true}, {"\"/Parent/Kid\"", "no", false}, {"null", "no", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    // The result variable starts as true, so the false expected in two of the cases must have been
    // written by the action.
    ActionScene s(std::string(R"({"type": "SceneObjectIsActived", "sceneObject": )") + c.object +
                      R"(, "isActived": "yes", "isNotActived": "no", "storeResult": {"var": "r"}})",
                  R"("r": {"bool": true})");
    ASSERT_TRUE(s.scene);
    EXPECT_EQ(s.go(), c.state);
    EXPECT_EQ(s.fsm().variables().find("r")->value(), Value(c.stored));
  }
}

TEST(EnableSprite, ActsOnTheRendererFoundLastWhenTheTargetIsGone) {
  // Target and switch are variables, so the test can change both between two runs of the same
  // action.
  ActionScene s(R"({"type": "EnableSprite", "sceneObject": {"var": "t"}, "enable": {"var": "on"}})",
                R"("t": {"object": "/Lamp"}, "on": {"bool": false})");
  ASSERT_TRUE(s.scene);
  auto* sprite = s.scene->findByPath("/Lamp")->getComponent<SpriteRenderer>();
  s.go();
  EXPECT_FALSE(sprite->enabled());
  // Leaves Go so that the next "go" enters it afresh and runs the action a second time.
  s.fsm().sendEvent("back");
  // With the target emptied, the action can reach the renderer only by having kept it from the
  // first run. That run left the sprite off, so finding it on proves the second one acted on it.
  ASSERT_TRUE(s.fsm().variables().find("t")->set(Value()));
  ASSERT_TRUE(s.fsm().variables().find("on")->set(Value(true)));
  s.go();
  EXPECT_TRUE(sprite->enabled());
}

TEST(Rigidbody2DSetSimulated, SwitchesTheBody) {
  ActionScene s(R"({"type": "Rigibody2DSetSimulate", "sceneObject": "/Lamp", "on": false})");
  ASSERT_TRUE(s.scene);
  // The body is read straight after this call, without a frame in between, so the switch must take
  // effect on entering the state.
  s.go();
  EXPECT_FALSE(s.scene->findByPath("/Lamp")->getComponent<Rigidbody2D>()->simulated);
}

}  // namespace
}  // namespace adv
