#include "world/depth/sort_layer_marker.h"

#include <algorithm>

#include "platform/reflect/type_registry.h"
#include "platform/sprites/particle_system.h"
#include "platform/sprites/sprite_renderer.h"
#include "world/depth/scene_object_sort_layer_arrangement_sprite.h"

namespace adv {

void SortLayerMarker::reflect(TypeBuilder<SortLayerMarker>& type) {
  type.summary("Moves the sprites tagged \"layer\" beneath it to one sorting layer together.")
      .looksForTag(std::string(kGroupTag))
      .property("sortObjects", &SortLayerMarker::sortObjects, &SortLayerMarker::setSortObjects)
      .property("layers", &SortLayerMarker::layers, &SortLayerMarker::setLayers)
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

// Layer names are a few characters: compared in place, without a library call per name,
// and from the end, where numbered names ("g41", "g42") differ.
bool sameName(const std::string& a, const std::string& b) {
  size_t n = a.size();
  if (n != b.size()) return false;
  const char *p = a.data(), *q = b.data();
  while (n > 0) {
    --n;
    if (p[n] != q[n]) return false;
  }
  return true;
}

// Writes `name` at the read-out position `index`, growing the read-out when an object with
// two renderers has pushed the position past its end.
void recordLayer(std::vector<std::string>& layers, size_t index, const std::string& name) {
  if (index >= layers.size())
    layers.push_back(name);
  else if (!sameName(layers[index], name))
    layers[index] = name;
}

// Names are compared first: most frames, most groups stay on the layer they are on.
void assignLayer(Renderer& target, const std::string& name) {
  if (!sameName(target.sortingLayerName(), name)) target.setSortingLayerName(name);
}

}  // namespace

void SortLayerMarker::getSprites() {
  std::vector<Ref<SceneObject>> found;
  collectTagged(sceneObject(), found);
  if (sceneObject().getComponent<SpriteRenderer>() && sceneObject().compareTag(kGroupTag))
    found.emplace_back(&sceneObject());
  sortObjects_ = std::move(found);
  sortObjectsChanged_ = true;
  layers_.assign(sortObjects_.size(), std::string());
  readOutPending_ = false;
  ++edits_;
}

void SortLayerMarker::setSortObjects(std::vector<Ref<SceneObject>> objects) {
  sortObjects_ = std::move(objects);
  sortObjectsChanged_ = true;
  ++edits_;
}

void SortLayerMarker::setLayers(std::vector<std::string> layers) {
  layers_ = std::move(layers);
  readOutPending_ = false;
  ++edits_;
}

void SortLayerMarker::setSortedLayer(std::string layer) { moveToLayer(layer); }

void SortLayerMarker::moveToLayer(const std::string& layer) {
  size_t count = 0;
  for (const Found& found : renderers()) {
    for (Renderer* renderer : {found.sprite, found.particles}) {
      if (!renderer) continue;
      assignLayer(*renderer, layer);
      ++count;
    }
  }
  if (count == 0) return;
  // Every renderer now reads `layer` back: the read-out's first `count` entries become that
  // name, written out when the read-out is next read. A shorter move would leave entries of
  // the one held standing, so that one is written out first.
  if (readOutPending_ && pendingCount_ > count) writeReadOut();
  if (!readOutPending_ || !sameName(pendingLayer_, layer)) pendingLayer_ = layer;
  pendingCount_ = count;
  readOutPending_ = true;
}

const std::vector<std::string>& SortLayerMarker::layers() const {
  if (readOutPending_) writeReadOut();
  return layers_;
}

void SortLayerMarker::writeReadOut() const {
  for (size_t i = 0; i < pendingCount_; ++i) recordLayer(layers_, i, pendingLayer_);
  readOutPending_ = false;
}

const std::vector<SortLayerMarker::Found>& SortLayerMarker::renderers() {
  if (!rendererListCurrent()) findRenderers();
  return found_;
}

bool SortLayerMarker::rendererListCurrent() const {
  return !sortObjectsChanged_ && foundAt_ == SceneObject::structureStamp();
}

void SortLayerMarker::prefetchBuffers() const { __builtin_prefetch(found_.data()); }

void SortLayerMarker::prefetchRenderers() const {
  // Up to a few dozen lines in flight at once; the renderers of a larger group after these
  // are fetched as they are reached.
  constexpr size_t kMost = 16;
  for (size_t k = 0; k < found_.size() && k < kMost; ++k)
    if (const Renderer* sprite = found_[k].sprite) __builtin_prefetch(&sprite->sortingLayerName());
}

void SortLayerMarker::findRenderers() {
  found_.clear();
  for (const auto& ref : sortObjects_) {
    Found& found = found_.emplace_back(Found{ref.handle(), nullptr, nullptr});
    SceneObject* o = ref.get();
    if (!o) continue;  // destroyed entries are skipped
    found.sprite = o->getComponent<SpriteRenderer>();
    // A particle system without a renderer of its own draws nothing to move.
    if (auto* particles = o->getComponent<ParticleSystem>()) found.particles = particles->renderer();
  }
  foundAt_ = SceneObject::structureStamp();
  sortObjectsChanged_ = false;
  ++renderersFound_;
}

void SortLayerMarker::onUpdate() {
  if (added_) return;
  auto* arrangement = SceneObjectSortLayerArrangementSprite::instance.get();
  if (!arrangement) return;  // tried again next frame
  arrangement->add(&sceneObject());
  added_ = true;
  stopUpdates();  // registered once: its update has nothing more to do
}

void SortLayerMarker::onDestroy() {
  if (auto* arrangement = SceneObjectSortLayerArrangementSprite::instance.get())
    arrangement->removeWhenDestroyed(&sceneObject());
}

}  // namespace adv
