/*
 * Looks a name up among siblings by scanning, or through a hash index once a long list has been
 * searched often enough. Either stamp moving drops every index, which also keeps the string_view
 * keys from outliving the names they point into.
 */
#include "platform/scene/sibling_names.h"

#include "platform/scene/scene_object.h"

namespace adv {

SiblingNames::Found SiblingNames::find(const SceneObject* parent,
                                       const std::vector<SceneObject*>& siblings,
                                       std::string_view name) const {
  if (siblings.size() >= kIndexedFrom) {
    if (hierarchyAt_ != SceneObject::hierarchyStamp() || namesAt_ != SceneObject::nameStamp()) {
      lists_.clear();
      hierarchyAt_ = SceneObject::hierarchyStamp();
      namesAt_ = SceneObject::nameStamp();
    }
    List& list = lists_[parent];
    // The fourth search under unchanged stamps builds the index; the first three scan.
    if (list.byName.empty() && ++list.searches >= kSearchesBeforeIndex) {
      list.byName.reserve(siblings.size());
      for (SceneObject* o : siblings) {
        auto [at, added] = list.byName.try_emplace(o->name(), Found{o, false});
        if (!added) at->second.repeated = true;
      }
    }
    if (!list.byName.empty()) {
      auto it = list.byName.find(name);
      return it == list.byName.end() ? Found{} : it->second;
    }
  }
  for (SceneObject* o : siblings)
    if (o->name() == name) return {o, true};
  return {};
}

}  // namespace adv
