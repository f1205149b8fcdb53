#pragma once
// The state dump of a running scene: frame, scaled time, every object depth-first (path,
// active flags, tag, layer, local position, rotation as Euler degrees and scale, and each
// component with its type, enabled flag and every registered field written as in scene
// files), then each registered scene section's part under its key. Keys keep their
// insertion order so a dump reads in declaration order and two runs compare byte for byte.
#include <nlohmann/json.hpp>

namespace adv {

class Component;
class Scene;
class TypeRegistry;

nlohmann::ordered_json dumpScene(const Scene& scene, const TypeRegistry& types);
// One component as the dump writes it: its type, enabled flag and fields.
nlohmann::ordered_json dumpComponent(const Component& c, const TypeRegistry& types);

}  // namespace adv
