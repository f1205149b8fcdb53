#include "world/depth/scene_object_sort_layer_arrangement_sprite.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <numeric>

#include "platform/reflect/field_checks.h"
#include "platform/reflect/type_registry.h"
#include "platform/sprites/renderer.h"
#include "world/depth/sort_layer_marker.h"

namespace adv {

void SceneObjectSortLayerArrangementSprite::reflect(
    TypeBuilder<SceneObjectSortLayerArrangementSprite>& type) {
  using Self = SceneObjectSortLayerArrangementSprite;
  type.summary("Puts the registered groups in sorting layers g0, g1, ... by height every frame.")
      .property<Ref<Self>>("instance", [](const Self&) { return Self::instance; })
      .field("inViewObjects", &Self::inViewObjects)
      .field("distance", &Self::distance, checks::finite)
      .op("add", &Self::add, {"sceneObject"})
      .op("remove", &Self::remove, {"sceneObject"});
}

void SceneObjectSortLayerArrangementSprite::add(Ref<SceneObject> object) {
  registered_.addUnique(inViewObjects, object);
}

void SceneObjectSortLayerArrangementSprite::remove(Ref<SceneObject> object) {
  // An arrangement that is going keeps its list: it goes at the end of this frame together
  // with every entry, so the groups that unload with it cost nothing to take out one by one.
  if (destroyPending()) return;
  registered_.removeFirst(inViewObjects, object);
}

void SceneObjectSortLayerArrangementSprite::removeWhenDestroyed(Ref<SceneObject> object) {
  if (destroyPending()) return;  // as in remove()
  registered_.removeFirstAfterDestruction(scene(), inViewObjects, object);
}

uint64_t SceneObjectSortLayerArrangementSprite::layerEdits() {
  // Both only grow: the sum changes whenever either does.
  return Renderer::layerNameEdits() + SortLayerMarker::edits();
}

void SceneObjectSortLayerArrangementSprite::onUpdate() {
  if (settled_.unchanged(inViewObjects, distance, layerEdits())) return;
  settled_.forget();
  if (inViewObjects.empty()) return;
  if (collectedAt_ != SceneObject::structureStamp() || entries_.size() != inViewObjects.size())
    collect();
  readHeights();
  if (!keyList()) {
    collect();
    readHeights();
    keyList();
  }
  if (order_.arrange(inViewObjects)) {
    moved_.assign(entryAt_.begin(), entryAt_.end());
    for (size_t j = 0; j < entryAt_.size(); ++j) entryAt_[j] = moved_[order_.previousPosition(j)];
  }
  numberLayers();
  // Unless a renderer is shared, each group writes only its own: then the memory order gives
  // the same result as the list order, and touches memory far less at random. A group that
  // found its renderers anew during the writes may share one: the writes are then redone
  // in list order, which leaves every renderer and read-out as that order alone would.
  const bool listOrder = shared_;
  writeLayers(listOrder);
  if (sharingCheckedAt_ != SortLayerMarker::renderersFound()) {
    checkSharing();
    if (shared_ && !listOrder) writeLayers(true);
  }
  editsAfterWrites_ = layerEdits();
  settled_.remember(inViewObjects, distance, editsAfterWrites_);
}

void SceneObjectSortLayerArrangementSprite::checkSharing() {
  shared_ = renderersShared();
  sharingCheckedAt_ = SortLayerMarker::renderersFound();
}

void SceneObjectSortLayerArrangementSprite::collect() {
  listed_.clear();
  for (const auto& ref : inViewObjects) {
    SceneObject* o = ref.get();
    listed_.push_back(
        {ref.handle(), o, o ? o->getComponent<SortLayerMarker>() : nullptr, 0, 0, kNotWritten});
  }
  // Markers (and the objects they were loaded with) lie in memory roughly in the order of
  // their addresses.
  moved_.resize(listed_.size());
  std::iota(moved_.begin(), moved_.end(), 0u);
  std::sort(moved_.begin(), moved_.end(), [&](uint32_t a, uint32_t b) {
    return std::less<const void*>()(listed_[a].marker, listed_[b].marker);
  });
  entries_.clear();
  entryAt_.resize(listed_.size());
  for (uint32_t position : moved_) {
    entryAt_[position] = static_cast<uint32_t>(entries_.size());
    entries_.push_back(listed_[position]);
  }
  collectedAt_ = SceneObject::structureStamp();
  // Finding the groups' renderers here, in memory order, also lays out what they keep in
  // that order.
  checkSharing();
}

void SceneObjectSortLayerArrangementSprite::readHeights() {
  constexpr size_t kAhead = 8;
  const size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    if (i + kAhead < n)
      if (const SceneObject* o = entries_[i + kAhead].object) o->prefetchPlacement();
    if (Entry& e = entries_[i]; e.object) e.height = e.object->transform().position().y;
  }
}

bool SceneObjectSortLayerArrangementSprite::keyList() {
  order_.clear();
  for (size_t k = 0; k < inViewObjects.size(); ++k) {
    const Entry& e = entries_[entryAt_[k]];
    if (e.handle != inViewObjects[k].handle()) return false;
    order_.add(e.height, e.object != nullptr);
  }
  return true;
}

void SceneObjectSortLayerArrangementSprite::numberLayers() {
  const std::vector<float>& heights = order_.heights();
  uint32_t count = 0;
  for (size_t j = 0; j < entryAt_.size(); ++j) {
    Entry& item = entries_[entryAt_[j]];
    if (!item.marker) continue;
    if (j >= 1 && entries_[entryAt_[j - 1]].object &&
        heightsSeparate(heights[j - 1], heights[j], distance))
      ++count;
    item.layer = count;
  }
  layerName(count);  // every name this frame needs exists before the writes
}

const std::string& SceneObjectSortLayerArrangementSprite::layerName(uint32_t number) {
  while (names_.size() <= number) names_.push_back(fmt::format("g{}", names_.size()));
  return names_[number];
}

void SceneObjectSortLayerArrangementSprite::writeLayers(bool listOrder) {
  auto move = [&](Entry& e) {
    e.marker->moveToLayer(names_[e.layer]);
    e.written = e.layer;
  };
  if (listOrder) {
    for (uint32_t k : entryAt_)
      if (Entry& e = entries_[k]; e.marker) move(e);
    return;
  }
  if (editsAfterWrites_ != layerEdits())
    for (Entry& e : entries_) e.written = kNotWritten;
  // Each group's reads form a chain (marker, its buffers, its renderers) through memory
  // that is not in order: the chains of the groups ahead are fetched a step at a time.
  constexpr size_t kMarkerAhead = 12, kBuffersAhead = 6, kRenderersAhead = 3;
  const size_t n = entries_.size();
  // The marker of entry i when that group is to be moved.
  auto toMove = [&](size_t i) -> const SortLayerMarker* {
    return i < n && entries_[i].layer != entries_[i].written ? entries_[i].marker : nullptr;
  };
  for (size_t i = 0; i < n; ++i) {
    if (const SortLayerMarker* m = toMove(i + kMarkerAhead)) {
      __builtin_prefetch(m);
      __builtin_prefetch(reinterpret_cast<const char*>(m) + 64);
    }
    if (const SortLayerMarker* m = toMove(i + kBuffersAhead)) m->prefetchBuffers();
    if (const SortLayerMarker* m = toMove(i + kRenderersAhead)) m->prefetchRenderers();
    if (toMove(i)) move(entries_[i]);
  }
}

bool SceneObjectSortLayerArrangementSprite::renderersShared() {
  seen_.clear();
  for (const Entry& e : entries_)
    if (e.marker)
      for (const SortLayerMarker::Found& found : e.marker->renderers())
        for (const Renderer* r : {found.sprite, found.particles})
          if (r) seen_.push_back(r);
  std::sort(seen_.begin(), seen_.end(), std::less<const void*>());
  return std::adjacent_find(seen_.begin(), seen_.end()) != seen_.end();
}

}  // namespace adv
