#pragma once
// Finds objects among siblings by name, for lookups by path. A long list of siblings that is
// searched again and again is indexed by name, and the index kept while no object is made,
// destroyed, moved or renamed: resolving a path into a list of n siblings then costs a hash
// lookup, not n name compares, so that a file naming every one of them loads in linear time.
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace adv {

class SceneObject;

class SiblingNames {
 public:
  struct Found {
    SceneObject* first = nullptr;  // the first sibling of that name, in sibling order
    bool repeated = false;         // whether a later sibling may have the name too
  };
  // `parent` names the list (nullptr for the roots); `siblings` is its list.
  Found find(const SceneObject* parent, const std::vector<SceneObject*>& siblings,
             std::string_view name) const;
  // Drops the indexes (a loaded scene's, which would otherwise stay until the next lookup).
  void forget() { lists_.clear(); }

 private:
  // Shorter lists are searched name by name; a longer one is indexed once searched this
  // many times under one state of the hierarchy (so that a list searched once between
  // changes costs no index to build).
  static constexpr size_t kIndexedFrom = 32;
  static constexpr int kSearchesBeforeIndex = 4;
  struct List {
    int searches = 0;
    std::unordered_map<std::string_view, Found> byName;  // empty until indexed
  };
  mutable uint64_t hierarchyAt_ = 0, namesAt_ = 0;
  mutable std::unordered_map<const SceneObject*, List> lists_;
};

}  // namespace adv
