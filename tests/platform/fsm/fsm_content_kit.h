/*
 * Lets tests write state machines as scene text and look at the result from C++. fsmTypes() builds
 * one registry of the state-machine types plus two test types, and loadScene() reads a scene
 * against it. Recorder stands on the component side and notes the calls that content makes, while
 * Holder stands on the action side and keeps the parameters it was given.
 */
#pragma once
// Scenes with state machines written as scene files: a registry with the state-machine
// types and a small component that content can call, read and write.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene_files/scene_loader.h"
#include "platform/fsm/action_builder.h"
#include "platform/fsm/register_fsm_types.h"
#include "platform/fsm/repeating_action.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"
#include "platform/text/utf.h"

namespace adv::testkit {

// Keeps what content asked of it.
class Recorder : public Component {
  ADV_COMPONENT(Recorder, "Recorder")
 public:
  float level = 0;
  std::u16string words;
  std::vector<std::string> calls;

  // The delay is cut to a whole number in the record, so 0 reads as "typeText Hello 0" with no
  // decimals to match.
  void typeText(std::u16string text, float delay) {
    calls.push_back("typeText " + u8(text) + " " + std::to_string(static_cast<int>(delay)));
  }
  int add(int a, int b) { return a + b; }
  std::vector<Vector3> spots;
  void moveTo(Vector3 at) { spots.push_back(at); }
  // Content reaches a member by the name given here; calls and spots are not registered and are
  // read from C++ alone.
  static void reflect(TypeBuilder<Recorder>& type) {
    type.field("level", &Recorder::level)
        .field("words", &Recorder::words)
        .op("typeText", &Recorder::typeText)
        .op("add", &Recorder::add)
        .op("moveTo", &Recorder::moveTo);
  }
};

// An action holding one parameter of each kind, for reading them from scene files.
class Holder : public RepeatingAction {
  ADV_ACTION(Holder, "Holder")
 public:
  FsmColor color;
  FsmVector2 v2;
  FsmVector3 v3;
  FsmQuaternion rotation;
  // With the element kind fixed here content can give a bare list such as [1, 2]; anyList has no
  // kind, so its content names one.
  FsmArray ints{FieldType{ValueKind::Int}};
  FsmArray anyList;
  FsmEnum<FsmUpdateType> when;
  FsmObject thing;
  FsmTarget target;
  std::vector<FsmString> names;
  FsmFloat delay;

  // A third argument is the value a parameter has when content leaves it out. The field updateType
  // comes from the base class.
  static void reflect(TypeBuilder<Holder>& type) {
    type.param("color", &Holder::color)
        .param("v2", &Holder::v2)
        .param("v3", &Holder::v3)
        .param("rotation", &Holder::rotation)
        .param("ints", &Holder::ints)
        .param("anyList", &Holder::anyList)
        .param("when", &Holder::when, FsmUpdateType::PhysicsStep)
        .param("thing", &Holder::thing)
        .param("target", &Holder::target)
        .param("names", &Holder::names)
        .param("delay", &Holder::delay, 0.25f)
        .param("updateType", &Holder::updateType);
  }
  void onRun() override {}
};

inline TypeRegistry& fsmTypes() {
  static TypeRegistry types = [] {
    TypeRegistry t;
    registerFsmTypes(t);
    t.add<Recorder>();
    t.add<Holder>();
    return t;
  }();
  return types;
}

// The name given here is the one load errors start with, and tests look for it.
inline Result<std::unique_ptr<Scene>> loadScene(std::string_view json) {
  return loadSceneText(json, "test.json", fsmTypes());
}

}  // namespace adv::testkit
