#pragma once
// `adventure types [NAME]`: the registered component and action types, or one type's
// summary, fields (an action's parameters) with kind and default, operations, and what its
// less obvious kinds mean. Defaults are read from an instance built as the engine builds one.
#include <ostream>
#include <string>

namespace adv {

class TypeRegistry;
class Object;
struct FieldInfo;

// A field's value on `instance` as `types` shows it: its content (JSON) form.
std::string fieldValueText(const FieldInfo& field, const Object& instance);

// Lists every type, sorted by name, one per line: name and category.
void listTypes(const TypeRegistry& types, std::ostream& out);
// Describes one type; returns 2 with a message on `err` when there is none by that name.
int describeType(const TypeRegistry& types, const std::string& name, std::ostream& out,
                 std::ostream& err);

}  // namespace adv
