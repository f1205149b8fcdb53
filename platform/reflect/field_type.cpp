#include "platform/reflect/field_type.h"

namespace adv {

// When two members share a value, the one listed first gives the name.
const std::string* EnumInfo::nameOf(int value) const {
  for (auto& [n, v] : members)
    if (v == value) return &n;
  return nullptr;
}

// On an unknown member, out is left as it was.
bool EnumInfo::valueOf(std::string_view member, int& out) const {
  for (auto& [n, v] : members)
    if (n == member) return out = v, true;
  return false;
}

std::vector<std::string> EnumInfo::memberNames() const {
  std::vector<std::string> out;
  for (auto& [n, v] : members) out.push_back(n);
  return out;
}

std::vector<std::string> RecordInfo::fieldNames() const {
  std::vector<std::string> out;
  for (auto& f : fields) out.push_back(f.name);
  return out;
}

const RecordField* RecordInfo::find(std::string_view n) const {
  for (auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

std::string FieldType::describe() const {
  if (enumInfo) return "enum " + enumInfo->name;
  if (layerMask) return "layer mask";
  if (record) return "record " + record->name;
  if (kind == ValueKind::Component && !componentType.empty()) return "component " + componentType;
  if (kind == ValueKind::Array && element) return "array of " + element->describe();
  if (kind == ValueKind::Record && element) return "map of " + element->describe();
  return std::string(kindName(kind));
}

}  // namespace adv
