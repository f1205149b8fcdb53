#pragma once
// Layer masks of physics queries (layer_bits.h: bit n stands for layer n).
#include <cstdint>
#include <string>

#include "platform/reflect/value_codec.h"
#include "platform/scene/layer_bits.h"

namespace adv {

inline constexpr int kIgnoreRaycastLayer = 2;
// What a ray cast hits when no mask is given: every layer but "Ignore Raycast".
inline constexpr uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);

// A layer mask field. Content writes it as a number (the 32 bits as an int: -1 is every
// layer, the default -5 every layer but 2, "Ignore Raycast"), as a list of the scene's layer
// names (["Default", "Ground"]), or as "everything".
struct LayerMask {
  uint32_t bits = kDefaultRaycastLayers;
  constexpr LayerMask(uint32_t b = kDefaultRaycastLayers) : bits(b) {}
  constexpr operator uint32_t() const { return bits; }
};

// The layers of a mask in words, for listings: "everything", "every layer but 2", "0, 8".
std::string describeLayerMask(uint32_t bits);

template <>
struct ValueCodec<LayerMask> {
  static FieldType type() {
    FieldType t = detail::typeOfKind(ValueKind::Int);
    t.layerMask = true;
    return t;
  }
  static Value to(const LayerMask& m) { return Value(static_cast<int>(m.bits)); }
  static Result<void> from(const Value& v, LayerMask& out) {
    const int* i = v.get<int>();
    if (!i) return detail::wrongKind(type(), v);
    out.bits = static_cast<uint32_t>(*i);
    return {};
  }
};

}  // namespace adv
