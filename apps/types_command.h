#pragma once
// `adventure types [NAME]`: the registered component and action types, or one type's
// fields (kind and default) and operations.
#include <ostream>
#include <string>

namespace adv {

class TypeRegistry;

// Lists every type, sorted by name, one per line: name and category.
void listTypes(const TypeRegistry& types, std::ostream& out);
// Describes one type; returns 2 with a message on `err` when there is none by that name.
int describeType(const TypeRegistry& types, const std::string& name, std::ostream& out,
                 std::ostream& err);

}  // namespace adv
