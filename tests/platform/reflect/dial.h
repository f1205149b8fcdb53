/*
 * Gives the registry tests a component with known starting values and known ways to fail.
 * registerDial passes Dial to a registry, and Dial::reflect names the members that can then be
 * reached by name. The tests compare whole error messages and check that values stay unchanged, so
 * the order of fields in reflect and the defaults here are part of what they expect.
 */
#pragma once
// A component type with one field or operation of each shape, for the reflection tests.
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/reflect/type_registry.h"

namespace adv::testkit {
// The gap before 4 leaves numbers such as 2 that belong to no member, which the tests use as a bad
// value.
enum class Facing { Up = 0, Down = 1, Left = 4 };
}  // namespace adv::testkit

namespace adv {
template <>
struct EnumTraits<testkit::Facing> {
  // This table is written by hand and has to match the enum above.
  static const EnumInfo& info() {
    static const EnumInfo i{"Facing", {{"Up", 0}, {"Down", 1}, {"Left", 4}}};
    return i;
  }
};
}  // namespace adv

namespace adv::testkit {

struct Hint {
  static constexpr std::string_view kRecordName = "Hint";
  std::string text = "hi";
  float delay = 0.5f;
  Facing facing = Facing::Up;
  template <class B>
  static void reflect(B& b) {
    b.field("text", &Hint::text).field("delay", &Hint::delay).field("facing", &Hint::facing);
  }
};

struct Dial : Component {
  ADV_COMPONENT(Dial, "Dial")
  float level = 1;
  int clicks = 0;
  Facing facing = Facing::Down;
  Hint hint;
  std::vector<int> steps{1, 2};
  std::vector<bool> switches;
  Ref<Dial> partner;

  void turn(int times, float by) {
    clicks += times;
    level += by;
  }
  int count() const { return clicks; }
  void jam() { throw std::runtime_error("jammed"); }
  // What is thrown is no std::exception and carries no message, so the registry can only report an
  // unknown error.
  void jamOddly() { throw 7; }
  // "count" is both a property and an operation. As a property it has no setter, which makes it
  // read-only.
  static void reflect(TypeBuilder<Dial>& type) {
    type.field("level", &Dial::level)
        .field("clicks", &Dial::clicks)
        .field("facing", &Dial::facing)
        .field("hint", &Dial::hint)
        .field("steps", &Dial::steps)
        .field("switches", &Dial::switches)
        .field("partner", &Dial::partner)
        .property<int>("count", [](const Dial& d) { return d.count(); })
        .property<float>(
            "broken", [](const Dial&) -> float { throw std::runtime_error("unreadable"); },
            [](Dial&, float) { throw std::runtime_error("unwritable"); })
        .op("turn", &Dial::turn, {"times", "by"})
        .op("count", &Dial::count)
        .op("jam", &Dial::jam)
        .op("jamOddly", &Dial::jamOddly);
  }
};

// Never registered.
struct Stranger : Component {
  ADV_COMPONENT(Stranger, "Stranger")
};

inline void registerDial(TypeRegistry& registry) {
  registry.add<Dial>();
}

}  // namespace adv::testkit
