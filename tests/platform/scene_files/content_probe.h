/*
 * Ties a test component to the reflection layer, so that content can set its fields and dumps can
 * write them. registerProbe adds the type to a registry, reflect() names its fields, property and
 * ops, and Hint and the EnumTraits specialization do the same for the nested record and the enum.
 * The counters are shared by the whole test program, so a test that compares them has to reset
 * them first.
 */
#pragma once
// A component with a field of every kind, for loader, dump and command tests. It counts its
// creations and destructions, and with `watchInput` logs the mouse presses and releases it
// sees ("down 3", "up 4").
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"

namespace adv::testing {

enum class Facing { Up, Down, Left, Right };

struct Hint {
  static constexpr std::string_view kRecordName = "Hint";
  std::string label;
  int weight = 1;
  template <class B>
  static void reflect(B& b) {
    b.field("label", &Hint::label).field("weight", &Hint::weight);
  }
};

struct Probe : Component {
  ADV_COMPONENT(Probe, "Probe")
  std::u16string name;
  float distance = 0.5f;
  int count = 0;
  bool on = false;
  std::u16string label;
  Vector2 point;
  Vector3 offset;
  Vector4 plane;
  Quaternion turn;
  Color tint;
  Rect area;
  Facing facing = Facing::Up;
  Ref<SceneObject> target;
  // Content names a component by object path and type, with the value of `name` to choose among
  // several, as in "/Hall/Table#Probe:second".
  Ref<Probe> other;
  std::vector<int> steps;
  Hint hint;
  bool watchInput = false;

  static inline int created = 0;
  static inline int destroyed = 0;
  void onCreate() override { ++created; }
  void onDestroy() override { ++destroyed; }
  void onUpdate() override {
    if (!watchInput) return;
    auto frame = scene().time().frameCount();
    if (scene().input().getMouseButtonDown(0)) engineLog().logf("down {}", frame);
    if (scene().input().getMouseButtonUp(0)) engineLog().logf("up {}", frame);
  }
  int add(int a, int b) { return a + b; }
  void place(Vector3 at, float far) { offset = at, distance = far; }
  // The loader's unknown-field message lists the fields in the order given here, and a loader test
  // compares that text whole, so adding or moving a field changes what it expects.
  static void reflect(TypeBuilder<Probe>& type) {
    type.field("name", &Probe::name)
        .field("distance", &Probe::distance)
        .field("count", &Probe::count)
        .field("on", &Probe::on)
        .field("label", &Probe::label)
        .field("point", &Probe::point)
        .field("offset", &Probe::offset)
        .field("plane", &Probe::plane)
        .field("turn", &Probe::turn)
        .field("tint", &Probe::tint)
        .field("area", &Probe::area)
        .field("facing", &Probe::facing)
        .field("target", &Probe::target)
        .field("other", &Probe::other)
        .field("steps", &Probe::steps)
        .field("hint", &Probe::hint)
        .field("watchInput", &Probe::watchInput)
        // A setter that throws, as faulty component code might.
        .property<int>(
            "fragile", [](const Probe& p) { return p.count; },
            [](Probe&, int) { throw std::runtime_error("fragile setter broke"); })
        .op("add", &Probe::add, {"a", "b"})
        .op("place", &Probe::place, {"at", "far"});
  }
};

}  // namespace adv::testing

namespace adv {
template <>
struct EnumTraits<testing::Facing> {
  static const EnumInfo& info() {
    // The numbers must match the enumerators' own values, so Left is 2. The table is built once,
    // on the first call.
    static const EnumInfo i{"Facing", {{"Up", 0}, {"Down", 1}, {"Left", 2}, {"Right", 3}}};
    return i;
  }
};
}  // namespace adv

namespace adv::testing {

inline void registerProbe(TypeRegistry& registry) {
  registry.add<Probe>();
}

}  // namespace adv::testing
