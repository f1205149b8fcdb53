#include "world/depth/sort_layer_marker.h"

#include "platform/reflect/type_registry.h"
#include "platform/sprites/particle_system.h"
#include "platform/sprites/sprite_renderer.h"
#include "world/depth/scene_object_sort_layer_arrangement_sprite.h"

namespace adv {

void SortLayerMarker::reflect(TypeBuilder<SortLayerMarker>& type) {
  type.summary("Moves the sprites tagged \"layer\" beneath it to one sorting layer together.")
      .looksForTag(std::string(kGroupTag))
      .field("sortObjects", &SortLayerMarker::sortObjects)
      .field("layers", &SortLayerMarker::layers)
      .op("getSprites", &SortLayerMarker::getSprites)
      .op("setSortedLayer", &SortLayerMarker::setSortedLayer, {{"layer", FieldRole::SortingLayer}});
}

namespace {

void collectTagged(const SceneObject& parent, std::vector<Ref<SceneObject>>& out) {
  for (SceneObject* child : parent.children()) {
    if (child->compareTag(SortLayerMarker::kGroupTag)) out.emplace_back(child);
    collectTagged(*child, out);
  }
}

// Writes `name` at the read-out position `index`, growing the read-out when an object with
// two renderers has pushed the position past its end.
void recordLayer(std::vector<std::string>& layers, size_t index, const std::string& name) {
  if (index >= layers.size())
    layers.push_back(name);
  else if (layers[index] != name)
    layers[index] = name;
}

// Names are compared first: most frames, most groups stay on the layer they are on.
void assignLayer(std::string& target, const std::string& name) {
  if (target != name) target = name;
}

}  // namespace

void SortLayerMarker::getSprites() {
  std::vector<Ref<SceneObject>> found;
  collectTagged(sceneObject(), found);
  if (sceneObject().getComponent<SpriteRenderer>() && sceneObject().compareTag(kGroupTag))
    found.emplace_back(&sceneObject());
  sortObjects = std::move(found);
  layers.assign(sortObjects.size(), std::string());
}

void SortLayerMarker::setSortedLayer(std::string layer) { moveToLayer(layer); }

void SortLayerMarker::moveToLayer(const std::string& layer) {
  size_t i = 0;
  for (const Found& found : renderers()) {
    for (Renderer* renderer : {found.sprite, found.particles}) {
      if (!renderer) continue;
      assignLayer(renderer->sortingLayerName, layer);
      recordLayer(layers, i++, renderer->sortingLayerName);
    }
  }
}

const std::vector<SortLayerMarker::Found>& SortLayerMarker::renderers() {
  if (!rendererListCurrent()) findRenderers();
  return found_;
}

bool SortLayerMarker::rendererListCurrent() const {
  if (foundAt_ != SceneObject::structureStamp() || found_.size() != sortObjects.size())
    return false;
  for (size_t k = 0; k < sortObjects.size(); ++k)
    if (sortObjects[k].handle() != found_[k].object) return false;
  return true;
}

void SortLayerMarker::prefetchBuffers() const {
  __builtin_prefetch(sortObjects.data());
  __builtin_prefetch(found_.data());
  __builtin_prefetch(layers.data());
}

void SortLayerMarker::prefetchRenderers() const {
  // Most groups hold a sprite or two; the rest are fetched as they are reached.
  for (size_t k = 0; k < found_.size() && k < 2; ++k)
    if (const Renderer* sprite = found_[k].sprite) __builtin_prefetch(&sprite->sortingLayerName);
}

void SortLayerMarker::findRenderers() {
  found_.clear();
  for (const auto& ref : sortObjects) {
    Found& found = found_.emplace_back(Found{ref.handle(), nullptr, nullptr});
    SceneObject* o = ref.get();
    if (!o) continue;  // destroyed entries are skipped
    found.sprite = o->getComponent<SpriteRenderer>();
    // A particle system without a renderer of its own draws nothing to move.
    if (auto* particles = o->getComponent<ParticleSystem>()) found.particles = particles->renderer();
  }
  foundAt_ = SceneObject::structureStamp();
  ++renderersFound_;
}

void SortLayerMarker::onUpdate() {
  if (added_) return;
  auto* arrangement = SceneObjectSortLayerArrangementSprite::instance.get();
  if (!arrangement) return;  // tried again next frame
  arrangement->add(&sceneObject());
  added_ = true;
}

void SortLayerMarker::onDestroy() {
  if (auto* arrangement = SceneObjectSortLayerArrangementSprite::instance.get())
    arrangement->remove(&sceneObject());
}

}  // namespace adv
