#pragma once
// What every renderer has: a sorting layer by name, an order within the layer, the enabled
// switch (drawn or not) and a world-space box around what it draws. Renderers draw their
// sorting layers in the order the scene declares them (its LayerTable), and within a layer
// by ascending sorting order; at equal layer and order the one further from the camera is
// drawn first, then the one earlier in the scene. A renderer keeps whatever layer name it is given, declared or
// not.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/graphics/material.h"
#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace adv {

template <class T>
class TypeBuilder;

class Renderer : public Component {
 public:
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void setSortingLayerName(const std::string& name) {
    sortingLayerName_ = name;
    ++layerNameEdits_;
  }
  // Counts every change of any renderer's layer name (main thread only): a caller that set
  // layer names can tell that nobody changed one since.
  static uint64_t layerNameEdits() { return layerNameEdits_; }

  int sortingOrder = 0;
  MaterialPtr material;  // none: the default material

  virtual Bounds bounds() const = 0;
  // The drawing order of sortingLayerName among the scene's sorting layers; nothing when the
  // scene does not declare that name.
  std::optional<int> sortingLayerIndex() const;

  // sortingLayerName, sortingOrder: the content fields of every renderer.
  static void reflect(TypeBuilder<Renderer>& type);

 private:
  std::string sortingLayerName_{"Default"};
  static inline uint64_t layerNameEdits_ = 0;
};

}  // namespace adv
