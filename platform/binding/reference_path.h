#pragma once
// References in content are paths: "/Room/Door" an object (names from the root joined by
// "/"), "/Room/Door#TypeWriter" its first component of that type, "/Door#Fsm:State" its
// first Fsm whose field "name" reads "State". The object part ends at the first "#", so an
// object whose name holds "#" cannot be referenced.
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/result.h"

namespace adv {

class Component;
class SceneObject;

struct ReferencePath {
  std::string_view object;         // "/Room/Door"
  std::string_view componentType;  // "" for an object reference
  std::optional<std::string_view> componentName;
  bool namesComponent() const { return !componentType.empty(); }
};

// Splits a reference; errors say what is malformed.
Result<ReferencePath> parseReferencePath(std::string_view path);

// The name a component answers to after ":" (its text field "name"; "" when it has none).
std::string componentName(const Component& c);

// The shortest path that resolves back to the component: "#Type" when it is the first of its
// type on its object, else "#Type:Name" when its name picks it out; otherwise "#Type" (such
// a component cannot be named exactly).
std::string referenceTo(const Component& c);

}  // namespace adv
