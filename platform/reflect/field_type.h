#pragma once
// Descriptions of the types content sees: the kind of a field or parameter, enumerations
// by member name and records by field.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/reflect/value.h"

namespace adv {

struct EnumInfo {
  std::string name;
  std::vector<std::pair<std::string, int>> members;
  const std::string* nameOf(int value) const;
  bool valueOf(std::string_view member, int& out) const;
  std::vector<std::string> memberNames() const;
};

struct RecordInfo;

// What a field's value names, beyond its kind, for the content checks (`adventure check`):
// an event the type sends, a sorting layer, a tag it looks objects up by, a state-machine
// variable it reads or writes by name, an object it needs active (events sent to an
// inactive object's state machines are dropped), or a call list whose notification hands
// each call a value (a call that gives no arguments to an operation taking one gets it).
enum class FieldRole : uint8_t {
  Plain,
  EventName,
  SortingLayer,
  Tag,
  VariableRead,
  VariableWritten,
  ActiveTarget,
  SceneName,  // a scene to load, by name or content-relative path
  ValueNotification
};

struct FieldType {
  ValueKind kind = ValueKind::None;
  const EnumInfo* enumInfo = nullptr;        // an Int that content writes by member name
  bool layerMask = false;  // an Int of layer bits that content may write as layer names
  std::string componentType;                 // for Component: the type name ("" any)
  std::shared_ptr<FieldType> element;        // for Array: the element type; for Record
                                             // without `record`: the type of every value by name
  const RecordInfo* record = nullptr;        // for Record
  FieldRole role = FieldRole::Plain;
  // A type name for listings: "float", "enum EventTarget", "array of vector3", "map of int"...
  std::string describe() const;
};

struct RecordField {
  std::string name;
  FieldType type;
  Value defaultValue;
  bool required = false;  // content must give it
};

struct RecordInfo {
  std::string name;
  std::vector<RecordField> fields;
  const RecordField* find(std::string_view n) const;
  std::vector<std::string> fieldNames() const;
};

}  // namespace adv
