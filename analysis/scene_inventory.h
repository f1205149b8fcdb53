#pragma once
// What a loaded scene names, gathered by reflection for the content checks: the events
// something in it can raise, the sorting layers and tags it uses, the state-machine variables
// its actions read and write, and the findings that show up on the way (a call to an
// operation that takes other arguments, a missing companion, a reference to an inactive
// object where an active one is needed).
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "analysis/finding.h"

namespace adv {

class Component;
class Fsm;
class Scene;
class TypeRegistry;

// Where something is named: the parts of a Finding before its message.
struct Place {
  std::string at;
  std::string component;
  std::string field;
  std::string detail;
};

struct NamedUse {
  Place place;
  std::string name;
};

struct SceneInventory {
  std::set<std::string> raisedEvents;
  std::vector<NamedUse> sortingLayers;
  std::vector<NamedUse> tagsLookedFor;
  // Variables by state machine (nullptr: the scene's globals) and name.
  std::set<std::pair<const Fsm*, std::string>> reads, writes;
  // Variables named in text (read or written on whatever state machine content gives).
  std::set<std::string> readsByName, writesByName;
  std::vector<Finding> findings;  // file not yet set
};

SceneInventory takeInventory(const Scene& scene, const TypeRegistry& types);

// The place of a component: its object's path and "component 3 (Fsm)".
Place placeOf(const Component& component);

// A finding at a place.
Finding findingAt(const Place& place, std::string_view kind, std::string name, std::string message);

}  // namespace adv
