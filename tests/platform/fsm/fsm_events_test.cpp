// Delivering events: to the state machines of an object with and without its descendants,
// to all of a scene, with a sender and event data.
#include <gtest/gtest.h>

#include "platform/fsm/fsm.h"
#include "platform/fsm/fsm_events.h"
#include "platform/fsm/fsm_runtime.h"
#include "platform/fsm/fsm_scene.h"
#include "tests/platform/fsm/fsm_test_kit.h"

namespace adv {
namespace {

using testkit::runFrames;

// Each state machine moves from "Wait" to "Got" on "ping".
class FsmEvents : public ::testing::Test {
 protected:
  Fsm& listener(SceneObject& o, std::string name) {
    Fsm* f = o.addComponent<Fsm>();
    f->setName(std::move(name));
    FsmState& wait = f->addState("Wait");
    wait.addTransition("ping", f->addState("Got"));
    return *f;
  }
  // Names of the state machines that moved, in scene order.
  std::vector<std::string> reached() {
    std::vector<std::string> out;
    scene.forEachObject([&](SceneObject& o) {
      for (Fsm* f : fsmsOf(o, false))
        if (f->currentStateName() == "Got") out.push_back(f->name());
    });
    return out;
  }
  Scene scene;
};

TEST_F(FsmEvents, ToAnObjectWithAndWithoutDescendants) {
  SceneObject* room = scene.createObject("Room");
  SceneObject* door = scene.createObject("Door", room);
  SceneObject* knob = scene.createObject("Knob", door);
  SceneObject* hidden = scene.createObject("Hidden", room);
  listener(*room, "room1");
  listener(*room, "room2");
  listener(*door, "door");
  listener(*knob, "knob");
  listener(*hidden, "hidden");
  hidden->setActive(false);
  runFrames(scene, 0, 0);

  sendEventToObject(*room, "ping", false);
  EXPECT_EQ(reached(), (std::vector<std::string>{"room1", "room2"}));
  sendEventToObject(*door, "ping", true);
  EXPECT_EQ(reached(), (std::vector<std::string>{"room1", "room2", "door", "knob"}));
  // State machines on inactive objects take nothing.
  sendEventToObject(*room, "ping", true);
  EXPECT_EQ(reached().size(), 4u);
}

TEST_F(FsmEvents, BroadcastReachesEveryEnabledStateMachineInCreationOrder) {
  std::vector<std::string> order;
  for (const char* name : {"a", "b", "c"}) {
    Fsm& f = listener(*scene.createObject(name), name);
    auto& step = f.findState("Got")->addAction<testkit::Step>();
    step.react = [&order, name](std::string_view hook) {
      if (hook == "enter") order.push_back(name);
    };
  }
  fsmsOf(*scene.find("b"), false)[0]->setEnabled(false);
  runFrames(scene, 0, 0);
  broadcastEvent(scene, "ping");
  EXPECT_EQ(order, (std::vector<std::string>{"a", "c"}));
}

TEST_F(FsmEvents, DestroyedStateMachinesLeaveTheBroadcast) {
  std::vector<SceneObject*> objects;
  for (int i = 0; i < 6; ++i) {
    objects.push_back(scene.createObject("o" + std::to_string(i)));
    listener(*objects.back(), "m" + std::to_string(i));
  }
  runFrames(scene, 0, 0);
  for (int i : {0, 2, 3, 5}) objects[i]->destroy();
  runFrames(scene, 1, 1);
  EXPECT_EQ(scene.service<FsmDirectory>().size(), 2u);
  broadcastEvent(scene, "ping");
  EXPECT_EQ(reached(), (std::vector<std::string>{"m1", "m4"}));
  listener(*scene.createObject("late"), "late");
  broadcastEvent(scene, "ping");  // not started yet: it waits for its start
  runFrames(scene, 2, 2);
  EXPECT_EQ(reached(), (std::vector<std::string>{"m1", "m4", "late"}));
}

TEST_F(FsmEvents, SenderAndEventDataTravelWithTheEvent) {
  Fsm& receiver = listener(*scene.createObject("R"), "receiver");
  Fsm& sender = listener(*scene.createObject("S"), "sender");
  runFrames(scene, 0, 0);
  const size_t objects = scene.objectCount();

  fsmRuntime().clearEventData();
  fsmRuntime().editEventData().set("door", Value(3));
  receiver.sendEvent("ping", &sender);
  EXPECT_EQ(receiver.lastEvent().sender.get(), &sender);
  ASSERT_TRUE(receiver.lastEvent().data);
  EXPECT_EQ(*receiver.lastEvent().data->get("door"), Value(3));

  // Editing the data later does not change what was delivered.
  fsmRuntime().editEventData().set("door", Value(4));
  EXPECT_EQ(*receiver.lastEvent().data->get("door"), Value(3));
  EXPECT_EQ(*fsmRuntime().eventData()->get("door"), Value(4));
  fsmRuntime().clearEventData();
  EXPECT_TRUE(fsmRuntime().eventData()->values().empty());

  // Without a sender, the runtime's default sender stands in; it lives outside the scene.
  Fsm& other = listener(*scene.createObject("O"), "other");
  runFrames(scene, 1, 1);
  other.sendEvent("ping");
  Fsm* defaultSender = other.lastEvent().sender.get();
  ASSERT_NE(defaultSender, nullptr);
  EXPECT_EQ(defaultSender, &fsmRuntime().defaultSender());
  EXPECT_NE(&defaultSender->scene(), &scene);
  EXPECT_EQ(scene.objectCount(), objects + 1);
}

TEST_F(FsmEvents, FindsStateMachinesByName) {
  SceneObject* o = scene.createObject("Animated");
  Fsm& first = listener(*o, "State");
  listener(*o, "State");
  EXPECT_EQ(findFsm(*o, "State"), &first);
  EXPECT_EQ(findFsm(*o, "state"), nullptr);
}

}  // namespace
}  // namespace adv
