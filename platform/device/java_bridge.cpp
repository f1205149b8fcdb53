/*
 * Answers a fixed set of Java calls from the device locale and ICU. A caller gets a JavaClass from
 * find, obtains a locale object from callStatic or getStatic, and passes such objects to
 * callJavaMethod. A locale object is just the class name and a language tag, so no Java state lies
 * behind it. Whatever is not recognised comes back as an error that names it.
 */
#include "platform/device/java_bridge.h"

#include "platform/core/wording.h"
#include "platform/device/device_locale.h"

namespace adv {
namespace {

constexpr std::string_view kLocaleClass = "java/util/Locale";

JavaValue localeObject(std::string tag) {
  return JavaObject{std::string(kLocaleClass), std::move(tag)};
}

// Null for the void value, a string or an object of another class, so one test covers each wrong
// kind of value.
const JavaObject* asLocale(const JavaValue& v) {
  auto* o = std::get_if<JavaObject>(&v);
  return o && o->className == kLocaleClass ? o : nullptr;
}

}  // namespace

// The constructor is private, so a handle is made only for the class accepted here; callStatic and
// getStatic therefore check just the member's name.
Result<JavaClass> JavaClass::find(std::string_view name) {
  if (name != kLocaleClass) return fail("Java bridge: no class " + inQuotes(name));
  return JavaClass(std::string(name));
}

Result<JavaValue> JavaClass::callStatic(std::string_view method,
                                        std::span<const JavaValue> args) const {
  if (method != "getDefault")
    return fail("Java bridge: " + name_ + " has no static method " + inQuotes(method));
  if (!args.empty())
    return fail("Java bridge: " + name_ + ".getDefault takes no arguments, got " +
                std::to_string(args.size()));
  return localeObject(deviceLocale());
}

Result<JavaValue> JavaClass::getStatic(std::string_view field) const {
  if (field != "US") return fail("Java bridge: " + name_ + " has no static field " + inQuotes(field));
  return localeObject("en-US");
}

Result<JavaValue> callJavaMethod(const JavaValue& object, std::string_view method,
                                 std::span<const JavaValue> args) {
  const JavaObject* self = asLocale(object);
  if (!self)
    return fail("Java bridge: calling " + inQuotes(method) + " on something that is not an object");
  if (method != "getDisplayLanguage")
    return fail("Java bridge: " + self->className + " has no method " + inQuotes(method));
  // The count is tested first, so args[0] is not read from an empty span. A wrong count and a
  // wrong type share one error.
  const JavaObject* in = args.size() == 1 ? asLocale(args[0]) : nullptr;
  if (!in)
    return fail("Java bridge: " + self->className +
                ".getDisplayLanguage takes one java/util/Locale argument");
  return JavaValue(displayLanguage(self->localeTag, in->localeTag));
}

}  // namespace adv
