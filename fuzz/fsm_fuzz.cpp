// The state-machine authoring of a scene: the input is one Fsm component (without its
// "type"), put on an object of its own in the demo room. When the room loads, it runs for a
// few frames while the state machine is sent, one per frame, the events its transitions name.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "fuzz/fuzz_kit.h"
#include "platform/scene_files/json_text.h"
#include "platform/scene_files/scene_loader.h"
#include "platform/fsm/fsm.h"

namespace {

// The event names that the machine's transitions wait for, in the order they are written.
std::vector<std::string> transitionEvents(const nlohmann::json& fsm) {
  std::vector<std::string> events;
  auto collect = [&](const nlohmann::json& transitions) {
    if (!transitions.is_object()) return;
    for (auto& [event, target] : transitions.items()) events.push_back(event);
  };
  if (auto global = fsm.find("globalTransitions"); global != fsm.end()) collect(*global);
  if (auto states = fsm.find("states"); states != fsm.end() && states->is_object())
    for (auto& [name, state] : states->items())
      if (state.is_object())
        if (auto t = state.find("transitions"); t != state.end()) collect(*t);
  return events;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace adv;
  static const nlohmann::json room = *parseJson(fuzz::contentText("room.json"), "room.json");
  auto fsm = parseJson(std::string_view(reinterpret_cast<const char*>(data), size), "fsm.json");
  if (!fsm || !fsm->is_object()) return 0;
  std::vector<std::string> events = transitionEvents(*fsm);
  (*fsm)["type"] = "Fsm";

  nlohmann::json scene = room;
  scene["objects"].push_back({{"name", "Fuzzed"},
                              {"tag", "up"},
                              {"position", {0, 0, 2}},
                              {"components", {{{"type", "BoxCollider"}}, *fsm}}});
  fuzz::RunScope run;
  auto loaded = loadSceneJson(scene, fuzz::contentFolder() + "/room.json", contentTypes());
  if (!loaded) return 0;
  Scene& s = **loaded;
  for (int64_t n = 0; n < 12; ++n) {
    fuzz::runFrames(s, n, 1);
    SceneObject* owner = s.findByPath("/Fuzzed");
    Fsm* machine = owner ? owner->getComponent<Fsm>() : nullptr;
    if (machine && !events.empty()) machine->sendEvent(events[n % events.size()]);
  }
  return 0;
}
