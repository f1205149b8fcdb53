#pragma once
// A stand-in for the bridge to the device's Java runtime, where there is none. It answers
// exactly the calls the game makes, as the runtime would, and gives an error value for
// anything else (an unknown class, method or field, or arguments the method does not take):
//   class "java/util/Locale": static method "getDefault" (the device locale, see
//   device_locale.h), static field "US", and the instance method "getDisplayLanguage"
//   taking one locale (the language's name in that locale's language, from ICU).
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/result.h"

namespace adv {

// An object of the Java runtime: its class and, for a locale, its language tag.
struct JavaObject {
  std::string className;
  std::string localeTag;
};

// What crosses the bridge: nothing (void), a string, or an object.
using JavaValue = std::variant<std::monostate, std::u16string, JavaObject>;

class JavaClass {
 public:
  // A handle to the class named in the runtime's form ("java/util/Locale").
  static Result<JavaClass> find(std::string_view name);
  const std::string& name() const { return name_; }

  Result<JavaValue> callStatic(std::string_view method, std::span<const JavaValue> args = {}) const;
  Result<JavaValue> getStatic(std::string_view field) const;

 private:
  explicit JavaClass(std::string name) : name_(std::move(name)) {}
  std::string name_;
};

// Calls an instance method of `object`.
Result<JavaValue> callJavaMethod(const JavaValue& object, std::string_view method,
                                 std::span<const JavaValue> args = {});

}  // namespace adv
