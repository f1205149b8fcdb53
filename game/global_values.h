#pragma once
// Reading the scene's global variables from a component, by name and kind. A name the scene
// has no global of, or a global of another kind, logs one warning per component and reads
// as false or "". A component keeps one GlobalReading per global it reads: it remembers the
// variable it found, so that a reading every frame does not search the globals again.
#include <string>
#include <string_view>

namespace adv {

class Component;
class FsmGlobals;
class FsmVariable;
class Value;
enum class ValueKind;

class GlobalReading {
 public:
  bool readBool(const Component& reader, std::string_view name);
  std::u16string readText(const Component& reader, std::string_view name);

 private:
  const Value* find(const Component& reader, std::string_view name, ValueKind kind);

  // The variable last found, among the globals it was found in (variables are never
  // removed, so it stays while they do).
  const FsmGlobals* globals_ = nullptr;
  const FsmVariable* found_ = nullptr;
  bool warned_ = false;
};

}  // namespace adv
