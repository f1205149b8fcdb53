#pragma once
// Scenes with an animator, loaded through the real loader, and the probes its clip events
// and state hooks reach. Both probes write what they see to the engine log.
#include <memory>
#include <string>

#include "platform/animator/animator.h"
#include "platform/animator/animator_state_hook.h"
#include "platform/animator/register_animator_types.h"
#include "platform/audio/register_audio_types.h"
#include "platform/scene_files/scene_loader.h"
#include "platform/log/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"
#include "platform/text/utf.h"

namespace adv::testing {

// Receives clip events: logs "<operation> <argument> @<frame>".
struct EventProbe : Component {
  ADV_COMPONENT(EventProbe, "EventProbe")
  void note(const std::u16string& text) { say("note " + u8(text)); }
  void noteFloat(float value) { say(fmt::format("noteFloat {}", value)); }
  void noteInt(int value) { say(fmt::format("noteInt {}", value)); }
  void noteBool(bool value) { say(fmt::format("noteBool {}", value)); }
  void ping() { say("ping"); }
  void goTo(const std::string& state) {
    say("goTo " + state);
    getComponent<Animator>()->play(state);
  }
  void say(const std::string& what) {
    engineLog().logf("{} @{}", what, scene().time().frameCount());
  }
  static void reflect(TypeBuilder<EventProbe>& type) {
    type.op("note", &EventProbe::note)
        .op("noteFloat", &EventProbe::noteFloat)
        .op("noteInt", &EventProbe::noteInt)
        .op("noteBool", &EventProbe::noteBool)
        .op("ping", &EventProbe::ping)
        .op("goTo", &EventProbe::goTo);
  }
};

// A state hook: logs "enter <state> <label>" and "exit <state> <label> <normalized time>".
struct HookProbe : Component, AnimatorStateHook {
  ADV_COMPONENT(HookProbe, "HookProbe")
  std::u16string label;
  void onStateEnter(Animator&, const AnimatorStateInfo& state) override {
    engineLog().logf("enter {} {}", state.name, u8(label));
  }
  void onStateExit(Animator&, const AnimatorStateInfo& state) override {
    engineLog().logf("exit {} {} {:.2f}", state.name, u8(label), state.normalizedTime);
  }
  static void reflect(TypeBuilder<HookProbe>& type) { type.field("label", &HookProbe::label); }
};

inline const TypeRegistry& animatorTypes() {
  static const TypeRegistry registry = [] {
    TypeRegistry r;
    registerAnimatorTypes(r);
    registerAudioTypes(r);
    r.add<EventProbe>();
    r.add<HookProbe>();
    return r;
  }();
  return registry;
}

// A scene with one object "Hero" carrying an Animator with `controller`, then `others`
// (components as JSON, comma-separated) and an EventProbe.
inline Result<std::unique_ptr<Scene>> loadHero(const std::string& controller,
                                               const std::string& others = "") {
  std::string components = R"({"type": "Animator", "controller": )" + controller + "}";
  if (!others.empty()) components += ", " + others;
  components += R"(, {"type": "EventProbe"})";
  return loadSceneText(
      R"({"audioClips": {"beep": {"length": 1}}, "objects": [{"name": "Hero", "components": [)" +
          components + "]}]}",
      "hero.json", animatorTypes());
}

inline Animator& animatorOf(Scene& scene) {
  return *scene.find("Hero")->getComponent<Animator>();
}

// Whether a trigger (or bool) parameter is set.
inline bool isSet(const Animator& a, const std::string& name) {
  for (auto& p : a.parameters())
    if (p.name == name) return p.boolValue;
  return false;
}

// Runs frames [from, to) at 60 frames per second.
inline void runFrames(Scene& scene, int from, int to) {
  for (int f = from; f < to; ++f) scene.runFrame(f, f / 60.0, 1 / 60.0);
}

}  // namespace adv::testing
